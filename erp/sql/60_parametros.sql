-- Financial parameters: the parameter row of a company (KORVA_FIN.PARAMETROS), the lists kept
-- beside it (commitments, fixed due days, users who authorise shorter due dates, factoring
-- exceptions, freight and commission closing periods), their sequences and the routines the
-- parameter screens call.
--
-- PARAMETROS has no column defaults: what an insert leaves out stays null. Flags and numbers are
-- numeric (a flag is 1 when set), dates oracle.date. Codes refer to the master tables without
-- foreign keys, as the screens check them themselves.
set search_path = public, oracle, pg_catalog;

create table korva_fin.parametros (
  id_parametro numeric(10) primary key,
  codigo_empresa numeric(6) not null references korva_fis.empresa,
  pag_acrescimo1 numeric(10),
  pag_acrescimo2 numeric(10),
  pag_desconto1 numeric(10),
  pag_desconto2 numeric(10),
  rec_acrescimo1 numeric(10),
  rec_acrescimo2 numeric(10),
  rec_desconto1 numeric(10),
  rec_desconto2 numeric(10),
  pag_acrescimo1_multa numeric(1),
  pag_acrescimo2_multa numeric(1),
  pag_acrescimo1_mora numeric(1),
  pag_acrescimo2_mora numeric(1),
  pag_acrescimo1_outros numeric(1),
  pag_acrescimo2_outros numeric(1),
  pag_desconto1_desconto_ate numeric(1),
  pag_desconto2_desconto_ate numeric(1),
  pag_desconto1_desconto_diario numeric(1),
  pag_desconto2_desconto_diario numeric(1),
  pag_desconto1_abatimento numeric(1),
  pag_desconto2_abatimento numeric(1),
  pag_acrescimo1_permite_valor numeric(1),
  pag_acrescimo2_permite_valor numeric(1),
  pag_desconto1_permite_valor numeric(1),
  pag_desconto2_permite_valor numeric(1),
  pag_acrescimo1_permite_conta numeric(1),
  pag_acrescimo2_permite_conta numeric(1),
  pag_desconto1_permite_conta numeric(1),
  pag_desconto2_permite_conta numeric(1),
  rec_acrescimo1_multa numeric(1),
  rec_acrescimo2_multa numeric(1),
  rec_acrescimo1_mora numeric(1),
  rec_acrescimo2_mora numeric(1),
  rec_desconto1_desconto_ate numeric(1),
  rec_desconto2_desconto_ate numeric(1),
  rec_abate_comissao_desc1 numeric(1),
  rec_abate_comissao_desc2 numeric(1),
  rec_acrescimo1_permite_valor numeric(1),
  rec_acrescimo2_permite_valor numeric(1),
  rec_desconto1_permite_valor numeric(1),
  rec_desconto2_permite_valor numeric(1),
  rec_acrescimo1_permite_conta numeric(1),
  rec_acrescimo2_permite_conta numeric(1),
  rec_desconto1_permite_conta numeric(1),
  rec_desconto2_permite_conta numeric(1),
  conta_juros_boleto numeric(10),
  id_auto_texto_reprova_receber numeric(8),
  id_auto_texto_reprova_pagar numeric(8),
  aprovacao_liq_cancel_receber numeric(1),
  aprovacao_liq_cancel_pagar numeric(1),
  agrupar_fornecedor_liquidacao numeric(1),
  liquida_varios_cheques numeric(1),
  utiliza_empresa_local_cc numeric(1),
  utiliza_liberacao_pagamento numeric(1),
  permite_pagamento_antecipado numeric(1),
  bloquea_pagamento_valor_maior numeric(1),
  valor_limite_cobranca numeric(15,2),
  utiliza_compensacao_financeira numeric(1),
  gerar_instrucao_baixa_banco numeric(1),
  codigo_instrucao_baixa_banco numeric(6),
  especie_titulo_conversao numeric(6),
  especie_titulo_promissoria numeric(6),
  codigo_historico_troco_cheque numeric(6),
  data_identificacao_ci varchar2(1),
  codigo_tipo_baixa_acordo numeric(6),
  codigo_tipo_baixa_ac_pagar numeric(6),
  conta_corrente_acordo numeric(10),
  conta_corrente_ac_pagar numeric(10),
  historico_bancario_acordo numeric(6),
  historico_bancario_ac_pagar numeric(6),
  tolerancia_acordo numeric(15,2),
  tolerancia_ac_pagar numeric(15,2),
  dias_vencimento_futuro_receber numeric(4),
  dias_vencimento_futuro_pagar numeric(4),
  dias_minimo_vencimento numeric(4),
  prorrogacao_vencimento_pagar numeric(1),
  concatena_desc_itens_obs_tit numeric(1),
  utiliza_ctrl_vecto_dias_fixos numeric(1),
  ocorrencia_pagar_dias_fixos numeric(6),
  vencimento_comissao_a_liberar oracle.date,
  vencimento_comissao_liberada oracle.date,
  considera_desconto_titulo numeric(1),
  codigo_instrucao_cobranca numeric(6),
  codigo_instrucao_parcial numeric(6),
  codigo_instrucao_integral numeric(6),
  instrucao_parcial_deposito numeric(6),
  instrucao_integral_deposito numeric(6),
  codigo_bonificacao numeric(6),
  classificacao_sem_envio numeric(6),
  classificacao_com_envio numeric(6),
  devolucao_outra_venda_s_envio numeric(6),
  devolucao_outra_venda_c_envio numeric(6),
  conv_cod_instrucao_vencimento numeric(6),
  conv_cod_instrucao_vctoriginal numeric(6),
  codigo_baixa_dev_integral numeric(6),
  conv_altera_vencimentodesativa numeric(1),
  obrigatorio_objeto_custo numeric(1),
  necessita_agente numeric(1),
  filtro_especie_titulo varchar2(4000),
  tipo_baixa_juridico numeric(6),
  tipo_baixa_perda_mercantil numeric(6),
  tipo_baixa_complemento_boleto numeric(6),
  especie_titulo_rec_dif_pgto numeric(6),
  objeto_custo_orcamento numeric(10),
  obrig_aprov_receber_manuais numeric(1),
  id_auto_texto_reprova numeric(8),
  empenho_conversao_pagar numeric(12),
  codigo_empresa_local_tit_pagar numeric(6),
  ocorrencia_adiantamento numeric(6),
  data_inicio_ocorrencia_pagar oracle.date,
  emite_aviso_saldo_adiantamento numeric(1),
  produto_financeiro_cod_indice numeric(6),
  forma_saldo_sem_cheque_pre varchar2(1),
  bloquear_alteracao_extrato_imp numeric(1),
  sequencial_especie_cheque numeric(6),
  imprimir_valor_extenso numeric(1),
  tipo_baixa_desconto_duplicata numeric(6),
  gera_movimentobanc_lib_credito numeric(1),
  conta_contabil_tarifa_lib_cred numeric(10),
  data_incio_movi_lib_credito oracle.date,
  altera_titulo_pagar numeric(1),
  habilita_nao_aprovar numeric(1),
  aprova_titulo_fechamento_nota numeric(1),
  permite_aprovacao_criador numeric(1),
  aprova_titulo_vencido numeric(1),
  qtde_aprovacao_financeira numeric(1),
  percentual_mora_diaria numeric(9,4),
  data_inicio_historico_cliente oracle.date,
  dia_inicio_historico_cliente numeric(4),
  data_fim_historico_cliente oracle.date,
  dia_fim_historico_cliente numeric(4),
  utiliza_indice_futuro numeric(1),
  separador_sufixo_parcela varchar2(2),
  formato_sufixo_parcela varchar2(3),
  utiliza_cisp numeric(1),
  solicita_motivo_alt_limite_cre numeric(1),
  prazo_avaliacao_credito numeric(4),
  dias_futuro_movimentacao numeric(4),
  id_auto_texto_inadimplencia numeric(8),
  saldo_manual_fluxo numeric(1),
  incluir_titulo_pendente_fluxo numeric(1),
  ip_webservice_fluxo_caixa varchar2(60),
  porta_webservice_fluxo_caixa numeric(5),
  usuario_webservice_fluxo_caixa varchar2(60),
  senha_webservice_fluxo_caixa varchar2(60),
  boavista_cliente numeric(10),
  boavista_usuario varchar2(30),
  boavista_prefixo varchar2(10),
  bv_bloqueio_pendencias numeric(1),
  bv_bloqueio_chq_sem_fundo numeric(1),
  bv_bloqueio_protestos numeric(1),
  bv_bloqueio_socios_adm numeric(1),
  bv_bloqueio_endereco numeric(1),
  bv_bloqueio_rec_falencia numeric(1),
  bv_bloqueio_consultas numeric(1),
  bv_bloqueio_acoes_judiciais numeric(1),
  bv_bloqueio_partic_empresas numeric(1),
  bv_codigo_motivo_bloqueio numeric(4),
  bv_alterar_situacao_bloqueio numeric(1),
  bv_situacao_cliente numeric(6),
  imprime_boleto_laser numeric(1),
  imprime_comprovante_entrega numeric(1),
  enviar_email_boleto numeric(1),
  tipo_desconto_cobranca varchar2(1),
  tipo_acrescimo_cobranca varchar2(1),
  id_auto_texto numeric(8),
  seq_conta_corrente_cheque numeric(10),
  sequencial_conta_corrente numeric(10),
  banco_padrao numeric(3),
  codigo_historico numeric(6),
  codigo_historico_cheque_troca numeric(6),
  codigo_tipo_baixa numeric(6),
  instrucao_abatimento_cobranca numeric(6),
  codigo_especie_cheque_troca varchar2(5),
  diretorio_remessa varchar2(255),
  diretorio_retorno varchar2(255),
  juros_mora numeric(1),
  codigo_especie_cobranca numeric(1)
);
create index parametros_empresa on korva_fin.parametros (codigo_empresa);
create sequence korva_fin.sq_parametros start with 100;

-- Commitments with their own minimum due days, per parameter row. No foreign key to the
-- parameter row: the editor may store a commitment of a row not saved yet.
create table korva_fin.parametros_empenho (
  id_parametros_empenho numeric(10) primary key,
  id_parametro numeric(10) not null,
  codigo_empenho numeric(12) not null,
  dias_minimo_vencimento numeric(4)
);
create sequence korva_fin.sq_parametros_empenho start with 100;

-- Fixed days of the month on which payables fall due, per company.
create table korva_fin.parametros_dias_fixos_vecto (
  id_parametros_dias_fixos_vecto numeric(10) primary key,
  codigo_empresa numeric(6) not null,
  dia_vecto numeric(2)
);
create sequence korva_fin.sq_parametros_dias_fixos_vecto start with 100;

-- Database users who may authorise a due date shorter than the minimum, per parameter row.
create table korva_fin.usuarios_autoriza_vencimento (
  id_usuarios_autoriza_vecto numeric(10) primary key,
  id_parametro numeric(10) not null,
  usuario varchar2(30) not null
);
create sequence korva_fin.sq_usuarios_autoriza_vecto start with 100;

-- Factoring companies with their own settlement type for discounted duplicates, per parameter
-- row (the key's name is cut to 30 characters, as the ERP's).
create table korva_fin.desconto_duplicata_factoring (
  id_desconto_duplicata_factorin numeric(10) primary key,
  id_parametro numeric(10) not null,
  codigo_factoring numeric(6) not null,
  tipo_baixa numeric(6) not null
);
create sequence korva_fin.sq_desconto_duplicata_factorin start with 100;

-- Freight and commission closing periods of a company: tipo 'FC', 'FV', 'CC', 'CV'; days 1 to
-- 29, or 31 for the month's last day; mes_exibir_fluxo 'A' current month, 'P' next month. A row
-- with an entity is an exception for that entity.
create table korva_fin.fechamento_comissao_frete (
  id_fechamento_comissao_frete numeric(10) primary key,
  codigo_empresa numeric(6) not null,
  tipo varchar2(2) not null,
  dia_inicial_periodo numeric(2),
  dia_final_periodo numeric(2),
  dia_exibir_fluxo numeric(2),
  mes_exibir_fluxo varchar2(1),
  id_entidade numeric(10)
);
create sequence korva_fin.sq_fechamento_comissao_frete start with 100;

-- KORVA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(instruction): 1 when the session's user may
-- give the instruction (it exists, and it has no user rows in instrucao_cobranca_usuario or one
-- for the user), else 0.
create function korva_fin.pkg_instrucao_cobranca__permissao_usuario(p_codigo_instrucao_cobranca numeric)
  returns numeric
language sql stable as $$
  select case
           when not exists (select 1 from korva_fin.instrucao_cobranca i
                             where i.codigo_instrucao_cobranca = p_codigo_instrucao_cobranca) then 0
           when not exists (select 1 from korva_fin.instrucao_cobranca_usuario u
                             where u.codigo_instrucao_cobranca = p_codigo_instrucao_cobranca) then 1
           when exists (select 1 from korva_fin.instrucao_cobranca_usuario u
                         where u.codigo_instrucao_cobranca = p_codigo_instrucao_cobranca
                           and u.usuario = korva.pkg_korva__get_usuario()) then 1
           else 0
         end::numeric
$$;

-- KORVA_FIN.PKG_TITULO_RECEBER.FORMATANUMEROTITULORECEBER(company, number, parcel, separator,
-- format): the number of a title's parcel: the title number, the separator (none when null) and
-- the parcel written by the format. Formats: one to three '9' (the parcel in digits, zeros in
-- front: "1", "-", "999" give "1-001") and 'A' (parcels 1 to 26 as the letters A to Z). Null for
-- any other format, for a parcel below 1 or too large for the format, and for a null number or
-- parcel. The company plays no part.
create function korva_fin.pkg_titulo_receber__formatanumerotituloreceber(
    p_codigo_empresa numeric, p_numero_titulo text, p_parcela numeric, p_separador text, p_formato text)
  returns varchar2
language sql immutable as $$
  select (case
            when p_numero_titulo is null or p_parcela is null or p_parcela < 1 or p_parcela <> trunc(p_parcela) then null
            when p_formato in ('9', '99', '999') and p_parcela < power(10, length(p_formato)) then
              p_numero_titulo || coalesce(p_separador, '') || lpad(p_parcela::bigint::text, length(p_formato), '0')
            when p_formato = 'A' and p_parcela <= 26 then
              p_numero_titulo || coalesce(p_separador, '') || chr(64 + p_parcela::int)
          end)::varchar2
$$;
