-- Demo data of the finance module for the bordereau and financial-parameter screens (and their
-- tests): a user barred from company 2, branches, a ledger tree, banks with one account number
-- at several agencies and banks, financial products with valid, invalid and empty calculation
-- routines, index values, remittances with instructions, open, settled, unapproved and returned
-- titles, bordereaux of every negotiating party, released and not, and company 1's parameter
-- row with its lists. Company 2 has no parameter row (so no credit release either); company 1
-- releases credit from 2025-01-01, after the date of bordereau 103.
--
-- Keys stay below the sequences' start values (bordereaux below 200, the rest below 100, bank
-- movements below 1000).
set search_path = public, oracle, pg_catalog;

-- A user with every right who may work on company 1 only.
insert into korva.usuario (usuario, nome) values ('OPERADOR', 'Operador financeiro');
insert into korva.usuario_empresa (usuario, codigo_empresa) values ('OPERADOR', 1);

-- Company 2 is a branch of company 1: company 2 sees company 1's ledger accounts, not the
-- converse.
insert into korva_fis.filial (codigo_empresa, codigo_empresa_filial) values (1, 2);

-- Ledger tree (keys from 1001; 1 to 5 are in 90_seed.sql). Accounts with children: 1, 2, 1001,
-- 1002, 1005, 1020. Leaves of company 1: 3, 4, 5, 1003, 1004, 1006, 1007; of company 2: 1021.
insert into korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, classificacao, descricao,
                                     codigo_conta_contabil_pai, conta, possui_centro_custo) values
  (1001, 1, '3', 'Receitas', null, 3, 0),
  (1002, 1, '3.1', 'Receitas financeiras', 1001, 31, 0),
  (1003, 1, '3.1.01', 'Juros recebidos', 1002, 3101, 1),
  (1004, 1, '3.1.02', 'Descontos obtidos', 1002, 3102, 0),
  (1005, 1, '4', 'Despesas financeiras', null, 4, 0),
  (1006, 1, '4.1.01', 'Despesas bancárias', 1005, 4101, 1),
  (1007, 1, '4.1.02', 'Juros de desconto de duplicatas', 1005, 4102, 0),
  (1020, 2, '1', 'Ativo da filial', null, 1, 0),
  (1021, 2, '1.1.05', 'Caixa da filial', 1020, 1105, 0);

-- Commitments: financial ones carry ledger account numbers (the unified chart).
insert into korva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro) values
  (3101, 'Juros recebidos', 1, 1),
  (4101, 'Despesas bancárias', 1, 1),
  (4102, 'Juros de desconto (desativado)', 0, 1),
  (31, 'Receitas financeiras (sintética)', 1, 1),
  (7777, 'Empenho sem conta contábil', 1, 1),
  (9001, 'Empenho de obras', 1, 0);

insert into korva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) values
  (1, 'Administrativo', 1),
  (2, 'Comercial', 1),
  (3, 'Projeto encerrado', 0);

insert into korva_fin.carteira (codigo_carteira, descricao) values
  (1, 'Carteira simples'),
  (2, 'Carteira descontada');

insert into korva_fin.factoring (codigo_factoring, razao_social, cnpj) values
  (1, 'Fomento Paulista Factoring Ltda', '22.333.444/0001-05'),
  (2, 'Capital de Giro Factoring S.A.', '33.444.555/0001-16');

insert into korva_fin.banco (codigo_banco, nome) values
  (1, 'Banco do Brasil'),
  (104, 'Caixa Econômica Federal'),
  (341, 'Banco Itaú');

insert into korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome) values
  (9002, 237, 456, '1', 'Agência Paulista'),
  (9003, 341, 789, null, 'Agência Sé'),
  (9004, 1, 3210, 'X', 'Agência Rural'),
  (9005, 104, 0, null, 'Caixa sem agência');

-- Account number 12345: twice at bank 237 for company 1 (agencies 9001 and 9002), again at bank
-- 341 for company 1 and at bank 1 for company 2. 66666 is inactive.
insert into korva_fin.conta_corrente (sequencial_conta_corrente, codigo_empresa, sequencial_agencia, numero_conta,
                                      digito, nome, ativa) values
  (9101, 1, 9001, 12345, '6', 'Conta movimento', 'S'),
  (9102, 1, 9002, 12345, '7', 'Conta cobrança', 'S'),
  (9103, 1, 9003, 12345, '8', 'Conta Itaú', 'S'),
  (9104, 2, 9004, 12345, '9', 'Conta da filial', 'S'),
  (9105, 1, 9003, 55555, '1', 'Conta desconto Itaú', 'S'),
  (9106, 1, 9001, 66666, '2', 'Conta encerrada', 'N'),
  (9107, 2, 9001, 77777, '3', 'Conta filial 237', 'S'),
  (9108, 1, 9005, 88888, '4', 'Conta Caixa', 'S');

insert into korva_fin.historico_bancario (codigo_historico_bancario, descricao, gerar_movimento_bancario) values
  (1, 'Crédito de borderô', 0),
  (2, 'Tarifa bancária', null),
  (3, 'Depósito em conta', 1),
  (4, 'Troco de cheque', 0);

-- Settlement types of every kind the screens filter on.
insert into korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber, pagar, gerar_estorno_comissao) values
  (1, 'Liquidação bancária', 'B', 1, 0, 0),
  (2, 'Cancelamento', 'N', 1, 1, 0),
  (3, 'Desconto de duplicata', 'N', 1, 0, 0),
  (4, 'Conversão em boleto', 'V', 1, 0, 0),
  (5, 'Conversão de título a pagar', 'V', 0, 1, 0),
  (6, 'Devolução integral', 'D', 0, 0, 0),
  (7, 'Devolução com estorno de comissão', 'D', 0, 0, 1),
  (8, 'Pagamento bancário', 'B', 0, 1, 0),
  (9, 'Perda mercantil', 'P', 1, 0, 1),
  (10, 'Cobrança jurídica', 'J', 1, 0, 0);

insert into korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) values
  (1, 'DM', 'Duplicata mercantil'),
  (2, 'NP', 'Nota promissória'),
  (3, 'CH', 'Cheque'),
  (4, 'DS', 'Duplicata de serviço'),
  (5, 'BL', 'Boleto bancário');

-- Collection instructions: 1 registration; 4 and 5 change the due date (point-of-sale
-- agreements); 6 only for KORVA, 7 only for OPERADOR (the permission routine); 8 not shown on
-- receivables; 9 stands for bank instruction 1 at bank 341.
insert into korva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, visivel_titulo_receber, atualiza_titulo,
                                          campo_modificacao, tipo_modificacao, tipo_complemento, complemento) values
  (1, 'Registro de título', 1, 0, null, null, null, 0),
  (2, 'Pedido de baixa', 1, 1, 'B', 'U', null, 0),
  (3, 'Concessão de abatimento', 1, 1, 'V', 'U', 'V', 1),
  (4, 'Alteração de vencimento', 1, 1, 'D', 'U', 'D', 1),
  (5, 'Alteração do vencimento original', 1, 1, 'O', 'U', 'D', 1),
  (6, 'Protesto', 1, 0, null, null, null, 0),
  (7, 'Sustar protesto', 1, 0, null, null, null, 0),
  (8, 'Bonificação', 0, 1, 'V', 'U', 'V', 1),
  (9, 'Entrada de títulos', 1, 0, null, null, null, 0);
insert into korva_fin.instrucao_cobranca_usuario (codigo_instrucao_cobranca, usuario) values
  (6, 'KORVA'),
  (7, 'OPERADOR');
insert into korva_fin.instrucao_banco (sequencial_instrucao_banco, codigo_banco, codigo_instrucao,
                                       codigo_instrucao_cobranca, descricao) values
  (1, 237, 1, 1, 'Entrada de títulos'),
  (2, 341, 1, 9, 'Remessa de títulos'),
  (3, 237, 2, 2, 'Pedido de baixa');

insert into korva_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, tipo_complemento, campo_modificacao) values
  (1, 'Prorrogação de vencimento', 'D', 'D'),
  (2, 'Adiantamento a fornecedor', null, null),
  (3, 'Alteração de valor', 'V', 'V');

insert into korva_fin.indice (codigo_indice, descricao) values
  (1, 'CDI'),
  (2, 'IPCA');
insert into korva_fin.movimento_indice (codigo_indice, data, valor) values
  (1, '2025-03-10', 0.0415),
  (1, '2025-03-12', 0.0416),
  (1, '2025-03-14', 0.0418);

insert into korva_fin.situacao_cliente (sequencial_situacao_cliente, codigo_situacao, descricao) values
  (1, 10, 'Normal'),
  (2, 20, 'Bloqueado'),
  (3, 30, 'Em análise');

insert into korva_fin.motivo_bloqueio_cliente (codigo_bloqueio, motivo_bloqueio, tipo_motivo) values
  (1, 'Desbloqueio manual', 1),
  (2, 'Pendência financeira', 2),
  (3, 'Cheque sem fundo', 2),
  (4, 'Protesto', 3),
  (5, 'Ação judicial', 2),
  (6, 'Bloqueio do sistema', 2),
  (7, 'Consultas em excesso', 3),
  (8, 'Liberação automática', 1),
  (9, 'Bloqueio automático', 2),
  (10, 'Desbloqueio por pagamento', 1),
  (11, 'Recuperação judicial', 2),
  (12, 'Restrição no bureau de crédito', 3),
  (13, 'Alteração cadastral', 2);

insert into korva_fin.feriado (data, codigo_empresa, descricao) values
  ('2025-03-04', null, 'Carnaval'),
  ('2025-04-21', null, 'Tiradentes'),
  ('2025-03-19', 1, 'Feriado municipal');

insert into korva.auto_texto (id_auto_texto, nome, assunto, id_processo_notificacao, texto) values
  (1, 'Aviso de inadimplência', 'Títulos em atraso', 1, 'Constam títulos em atraso.'),
  (2, 'Cobrança amigável', 'Lembrete de vencimento', 1, 'Lembramos o vencimento.'),
  (9, 'Reprovação de título', 'Título reprovado', 9, 'O título foi reprovado.'),
  (10, 'Reprovação de pagamento', 'Pagamento reprovado', 9, 'O pagamento foi reprovado.');

insert into korva_ven.parametros (codigo_empresa, codigo_instrucao_cancelamento) values (1, 2);

insert into korva_ven.entidade (id_entidade, codigo_entidade, nome, ativa) values
  (1, 100, 'Transportadora Rápida Ltda', 1),
  (2, 200, 'Distribuidora Central S.A.', 1),
  (3, 300, 'Cliente Inativo ME', 0);

-- Employees with and without a database account (KORVA, OPERADOR and CONSULTA are accounts).
insert into korva_rh.funcionario (codigo_funcionario, nome, username) values
  (1, 'Administrador do Sistema', 'KORVA'),
  (2, 'Operador de Caixa', 'OPERADOR'),
  (3, 'Auxiliar Administrativo', null),
  (4, 'Consultor Externo', 'CONSULTA');

-- Calculation routines: valid, invalid and empty formulas.
insert into korva_fin.rotina_calculo (id_rotina_calculo, nome_rotina, formula, formula_valida) values
  (1, 'Juros CDI mais spread',
   'VALOR * ((VALOR_CDI / 100) * (PERCENTUAL_CDI / 100) + SPREAD / 100)' || chr(13) || chr(10) ||
   '  * ANTECIPACAO_DIAS_UTEIS / 30', 'S'),
  (2, 'Fórmula com erro', 'VALOR * (VALOR_CDI', 'N'),
  (3, 'Sem fórmula', null, 'S');

insert into korva_fin.variavel_calculo_custo (id_variavel_calculo_custo, operacao, nome, descricao, ordem) values
  (1, 'DD', 'VALOR', 'Valor do título', 1),
  (2, 'DD', 'ANTECIPACAO_DIAS_UTEIS', 'Dias úteis de antecipação', 2),
  (3, 'DD', 'ANTECIPACAO_DIAS_CORRIDOS', 'Dias corridos de antecipação', 3),
  (4, 'DD', 'FLOAT', 'Dias de float', 4),
  (5, 'DD', 'PERCENTUAL_CDI', 'Percentual do CDI', 5),
  (6, 'DD', 'SPREAD', 'Spread', 6),
  (7, 'DD', 'TARIFA_TITULO', 'Tarifa por título', 7),
  (8, 'DD', 'TAC', 'Tarifa de abertura de crédito', 8),
  (9, 'DD', 'OUTRAS_TAXAS', 'Outras taxas', 9),
  (10, 'DD', 'OUTRAS_TARIFAS', 'Outras tarifas', 10),
  (11, 'DD', 'VALOR_CDI', 'Valor do índice', 11),
  (12, 'DD', 'VALOR_PENDENTE_TITULO', 'Valor em aberto', 12),
  (13, 'DD', 'DATA_BORDERO', 'Data do borderô', 13),
  (14, 'DD', 'DATA_INDICE', 'Data do índice', 14),
  (15, 'CG', 'VALOR', 'Valor do contrato', 1);

-- Financial products: 1 and 2 of account 9101 (2 the older), 3 with an invalid routine, 4 with
-- an empty one, 5 inactive, 6 of another operation, 7 starting on bordereau 100's date.
insert into korva_fin.produto_financeiro (id_produto_financeiro, descricao, operacao, codigo_banco,
    sequencial_conta_corrente, inicio_vigencia, ativo, id_rotina_calculo, float_dias, percentual_cdi, spread,
    tarifa, tac, taxa, outras_tarifas) values
  (1, 'Desconto 237 CDI', 'DD', 237, 9101, '2025-01-01', 1, 1, 2, 120, 1.5, 2.50, 10, 5, 0),
  (2, 'Desconto 237 tabela 2024', 'DD', 237, 9101, '2024-01-01', null, 1, 1, 110, 1.2, 2.00, 8, 4, 1),
  (3, 'Desconto 237 fórmula com erro', 'DD', 237, 9102, '2025-01-01', 1, 2, 0, 100, 1, 3.00, 0, 0, 0),
  (4, 'Desconto Itaú sem fórmula', 'DD', 341, 9105, '2025-01-01', 1, 3, 0, 100, 1, 1.50, 5, 0, 0),
  (5, 'Desconto 237 desativado', 'DD', 237, 9101, '2025-02-01', 0, 1, 0, 100, 1, 1.00, 0, 0, 0),
  (6, 'Capital de giro 237', 'CG', 237, 9101, '2025-01-01', 1, null, 0, 0, 0, 0, 0, 0, 0),
  (7, 'Desconto 237 março', 'DD', 237, 9101, '2025-03-10', 1, 1, 3, 130, 2, 2.50, 10, 5, 0);

-- Remittances: 1 and 2 of company 1 (banks 237 and 341), 3 of company 2.
insert into korva_fin.remessa (sequencial_remessa, numero_remessa, codigo_banco, codigo_empresa, data) values
  (1, 501, 237, 1, '2025-03-05 14:30:00'),
  (2, 502, 341, 1, '2025-03-07 09:15:00'),
  (3, 601, 237, 2, '2025-03-06 10:00:00');

-- Bordereaux: 100 bank mode (its title 1001 went out in remittance 1), 101 factoring, released
-- on movement 900; 102 of company 2; 103 of company 1 before its credit release starts; 104 an
-- associated company; 105 factoring, released on the reconciled movement 901.
insert into korva_fin.bordero (sequencial_bordero, codigo_banco, codigo_empresa_coligada, codigo_factoring,
    codigo_carteira, codigo_empresa, taxa, data, custo_registro, codigo_representante, sequencial_agencia,
    valor_bruto, valor_juros, valor_tarifa, recompra, outras_taxas, justificativa, valor_liquido,
    id_produto_financeiro, tarifa_titulo, tac, sequencial_conta_corrente, outras_taxas_produto,
    numero_bordero_banco, codigo_banco_movimento, conta_corrente_movimento, codigo_historico,
    codigo_conta_contabil, codigo_objeto_custo, data_liberacao_movimento, sequencial_movimento_bancario,
    usuario_liberacao, data_liberacao_usuario) values
  (100, 237, null, null, 1, 1, 0, '2025-03-10', 0, null, 9001,
   3300, 25.5, 22.5, 0, 0, null, 3252, 1, 2.5, 10, 9101, 5, 'B-2025-001',
   null, null, null, null, null, null, null, null, null),
  (101, null, null, 1, 2, 1, 30, '2025-03-12', 20, null, null,
   700, 0, 0, 0, 0, null, 650, null, null, null, null, null, null,
   341, 9105, 1, 1003, 1, '2025-03-13', 900, 'KORVA', '2025-03-13 10:20:00'),
  (102, 237, null, null, 1, 2, 0, '2025-03-11', 0, null, 9001,
   400, 0, 0, 0, 0, null, 400, null, null, null, 9107, null, null,
   null, null, null, null, null, null, null, null, null),
  (103, 237, null, null, 1, 1, 0, '2024-12-16', 0, null, 9001,
   0, 0, 0, 0, 0, null, 0, 2, 2, 8, 9101, 4, null,
   null, null, null, null, null, null, null, null, null),
  (104, null, 2, null, 1, 1, 0, '2025-03-14', 0, null, null,
   0, 0, 0, 0, 0, null, 0, null, null, null, null, null, null,
   null, null, null, null, null, null, null, null, null),
  (105, null, null, 2, 2, 1, 10, '2025-03-14', 5, null, null,
   0, 0, 0, 0, 40, 'Taxa de cadastro da factoring', -55, null, null, null, null, null, null,
   237, 9101, 1, 1003, null, '2025-03-14', 901, 'KORVA', '2025-03-14 16:00:00');

insert into korva_fin.movimento_bancario (sequencial_movimento_bancario, codigo_empresa, sequencial_conta_corrente,
    codigo_historico, codigo_conta_contabil, codigo_objeto_custo, data, valor, documento, situacao) values
  (900, 1, 9105, 1, 1003, 1, '2025-03-13', 650, 'Borderô 101', 'N'),
  (901, 1, 9101, 1, 1003, null, '2025-03-14', 10, 'Borderô 105', 'C');

-- Titles of company 1 unless noted. 1001-1003 in bordereau 100 (1003 settled); 1004 not
-- approved; 1005 returned to the collection portfolio, in bordereau 101; 1006 and 1007 share one
-- number; 1008 partly settled; 1009 of company 2 in bordereau 102; 1010 in no bordereau and
-- never sent.
insert into korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo,
    codigo_especie, codigo_cliente, codigo_empenho, valor, juros, desconto, data_emissao, data_vencimento,
    data_baixa, situacao_aprovacao, sequencial_bordero, usuario_retorno_carteira, data_retorno_carteira,
    retornado_carteira_cobranca) values
  (1001, 1, 1, 'NF1001-1', 'DM', 9001, 3101, 1000, 0, 0, '2025-02-20', '2025-04-10', null, 'A', 100, null, null, 0),
  (1002, 1, 1, 'NF1001-2', 'DM', 9001, 3101, 1500, 0, 0, '2025-02-20', '2025-05-12', null, null, 100, null, null, 0),
  (1003, 1, 1, 'NF1002-1', 'DM', 9002, null, 800, 0, 0, '2025-02-25', '2025-03-31', '2025-03-20', 'A', 100,
   null, null, 0),
  (1004, 1, 1, 'NF1003-1', 'DM', 9002, null, 600, 0, 0, '2025-03-01', '2025-04-15', null, 'P', null, null, null, 0),
  (1005, 1, 1, 'NF1004-1', 'DS', 9001, null, 700, 0, 0, '2025-03-01', '2025-04-22', null, 'A', 101,
   'KORVA', '2025-03-08 11:00:00', 1),
  (1006, 1, 1, 'NF2000', 'DM', 9001, null, 900, 0, 0, '2025-03-02', '2025-04-25', null, 'A', null, null, null, 0),
  (1007, 1, 1, 'NF2000', 'DM', 9002, null, 950, 0, 0, '2025-03-02', '2025-05-26', null, 'A', null, null, null, 0),
  (1008, 1, 1, 'NF1006-1', 'DM', 9002, null, 1200, 0, 0, '2025-03-03', '2025-04-30', null, 'A', null, null, null, 0),
  (1009, 2, 2, 'NF9001-1', 'DM', 9001, null, 400, 0, 0, '2025-03-03', '2025-04-30', null, 'A', 102, null, null, 0),
  (1010, 1, 1, 'NF1007-1', 'NP', null, null, 300, 10, 5, '2025-03-04', '2025-06-02', null, 'A', null, null, null, 0);

insert into korva_fin.baixa_titulo_receber (sequencial_baixa, sequencial_titulo_receber, data_baixa, valor) values
  (1, 1003, '2025-03-20', 800),
  (2, 1008, '2025-03-01', 200);

insert into korva_fin.instrucao_titulo (sequencial_instrucao_titulo, sequencial_titulo_receber,
    codigo_instrucao_cobranca, sequencial_remessa, sequencial_bordero, data) values
  (1, 1001, 1, 1, 100, '2025-03-05'),
  (2, 1004, 1, 1, null, '2025-03-05'),
  (3, 1006, 1, 1, null, '2025-03-05'),
  (4, 1008, 9, 2, null, '2025-03-07'),
  (5, 1002, 4, null, null, '2025-03-08'),
  (6, 1009, 1, 3, 102, '2025-03-06'),
  (7, 1007, 1, 2, null, '2025-03-07');

-- Company 1's financial parameters, with its lists. Company 2 has none.
insert into korva_fin.parametros (id_parametro, codigo_empresa,
    pag_acrescimo1, pag_acrescimo2, pag_desconto1, pag_desconto2, rec_acrescimo1, rec_acrescimo2, rec_desconto1,
    rec_desconto2, pag_acrescimo1_multa, pag_acrescimo2_multa, pag_acrescimo1_mora, pag_acrescimo2_mora,
    pag_acrescimo1_outros, pag_acrescimo2_outros, pag_desconto1_desconto_ate, pag_desconto2_desconto_ate,
    pag_desconto1_desconto_diario, pag_desconto2_desconto_diario, pag_desconto1_abatimento, pag_desconto2_abatimento,
    rec_acrescimo1_multa, rec_acrescimo2_multa, rec_acrescimo1_mora, rec_acrescimo2_mora,
    rec_desconto1_desconto_ate, rec_desconto2_desconto_ate, rec_abate_comissao_desc1, rec_abate_comissao_desc2,
    conta_juros_boleto, id_auto_texto_reprova_receber, id_auto_texto_reprova_pagar, valor_limite_cobranca,
    utiliza_compensacao_financeira, gerar_instrucao_baixa_banco, codigo_instrucao_baixa_banco,
    especie_titulo_conversao, especie_titulo_promissoria, codigo_historico_troco_cheque, data_identificacao_ci,
    codigo_tipo_baixa_acordo, codigo_tipo_baixa_ac_pagar, conta_corrente_acordo, conta_corrente_ac_pagar,
    historico_bancario_acordo, historico_bancario_ac_pagar, tolerancia_acordo, tolerancia_ac_pagar,
    dias_vencimento_futuro_receber, dias_vencimento_futuro_pagar, dias_minimo_vencimento,
    utiliza_ctrl_vecto_dias_fixos, ocorrencia_pagar_dias_fixos, vencimento_comissao_a_liberar,
    vencimento_comissao_liberada, codigo_instrucao_cobranca, codigo_instrucao_parcial, codigo_instrucao_integral,
    instrucao_parcial_deposito, instrucao_integral_deposito, codigo_bonificacao, classificacao_sem_envio,
    classificacao_com_envio, devolucao_outra_venda_s_envio, devolucao_outra_venda_c_envio,
    conv_cod_instrucao_vencimento, conv_cod_instrucao_vctoriginal, codigo_baixa_dev_integral,
    conv_altera_vencimentodesativa, obrigatorio_objeto_custo, tipo_baixa_juridico, tipo_baixa_perda_mercantil,
    tipo_baixa_complemento_boleto, especie_titulo_rec_dif_pgto, objeto_custo_orcamento, id_auto_texto_reprova,
    empenho_conversao_pagar, codigo_empresa_local_tit_pagar, ocorrencia_adiantamento, data_inicio_ocorrencia_pagar,
    produto_financeiro_cod_indice, forma_saldo_sem_cheque_pre, sequencial_especie_cheque,
    tipo_baixa_desconto_duplicata, gera_movimentobanc_lib_credito, conta_contabil_tarifa_lib_cred,
    data_incio_movi_lib_credito, habilita_nao_aprovar, qtde_aprovacao_financeira, percentual_mora_diaria,
    dia_inicio_historico_cliente, data_fim_historico_cliente, separador_sufixo_parcela, formato_sufixo_parcela,
    id_auto_texto_inadimplencia, bv_codigo_motivo_bloqueio, bv_situacao_cliente, id_auto_texto,
    seq_conta_corrente_cheque, sequencial_conta_corrente, banco_padrao, codigo_historico,
    codigo_historico_cheque_troca, codigo_tipo_baixa, instrucao_abatimento_cobranca, codigo_especie_cheque_troca,
    diretorio_remessa, diretorio_retorno, juros_mora, codigo_especie_cobranca, ip_webservice_fluxo_caixa,
    porta_webservice_fluxo_caixa, usuario_webservice_fluxo_caixa) values
  (1, 1,
   1006, 1007, 1004, null, 1003, null, 1004, null, 1, 0, 0, 1,
   0, 1, 1, 0,
   0, 0, 0, 1,
   1, 0, 0, 1,
   1, 0, 0, 1,
   1003, 9, 10, 1500.5,
   1, 1, 2,
   2, 2, 4, 'E',
   2, 8, 9101, 9103,
   1, 2, 0.05, 0.1,
   5, 3, 2,
   1, 1, '2025-03-15',
   '2025-03-25', 1, 3, 2,
   3, 2, 8, 4,
   4, 3, 3,
   4, 5, 6,
   0, 0, 10, 9,
   4, 1, 1, 9,
   4101, 1, 2, '2025-01-01',
   1, 'V', 3,
   3, 1, 1007,
   '2025-01-01', 1, 2, 0.033,
   90, '2025-12-31', '-', '999',
   1, 12, 2, 1,
   9101, 9101, 237, 1,
   4, 1, 3, 'CH',
   '/srv/cobranca/remessa', '/srv/cobranca/retorno', 1, 0, '127.0.0.1',
   8080, 'fluxo');

insert into korva_fin.parametros_empenho (id_parametros_empenho, id_parametro, codigo_empenho, dias_minimo_vencimento)
  values (1, 1, 3101, 5), (2, 1, 4101, 10);
insert into korva_fin.parametros_dias_fixos_vecto (id_parametros_dias_fixos_vecto, codigo_empresa, dia_vecto)
  values (1, 1, 10), (2, 1, 20);
insert into korva_fin.usuarios_autoriza_vencimento (id_usuarios_autoriza_vecto, id_parametro, usuario)
  values (1, 1, 'KORVA');
insert into korva_fin.desconto_duplicata_factoring (id_desconto_duplicata_factorin, id_parametro, codigo_factoring,
    tipo_baixa) values (1, 1, 1, 3);
-- Company-wide closing periods and one exception for entity 1 (freight on sales).
insert into korva_fin.fechamento_comissao_frete (id_fechamento_comissao_frete, codigo_empresa, tipo,
    dia_inicial_periodo, dia_final_periodo, dia_exibir_fluxo, mes_exibir_fluxo, id_entidade) values
  (1, 1, 'FC', 1, 15, 20, 'A', null),
  (2, 1, 'FC', 16, 31, 5, 'P', null),
  (3, 1, 'CV', 1, 31, 31, 'P', null),
  (4, 1, 'FV', 1, 10, 15, 'A', 1),
  (5, 1, 'FV', 11, 31, 31, 'P', 2);
