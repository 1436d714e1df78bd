-- Demo data: two companies (the first with a logo), the configuration row, error messages, a
-- small chart of accounts and two users.
set search_path = public, oracle, pg_catalog;

insert into korva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, logotipo) values
  (1, 'Korva Demonstração Ltda', 'Korva Demo', '11.222.333/0001-81',
   decode('424d460000000000000036000000280000000200000002000000010018000000000010000000130b0000130b00000000000000000000ff0000ffffff00000000ff00ff000000', 'hex')),
  (2, 'Comércio São João S.A.', 'São João', '44.555.666/0001-72', null);

insert into korva.config_korva (id, plano_contas_unificado, empresa_padrao) values (1, 0, 1);

insert into korva.erro_mensagem (codigo_erro, chave, mensagem) values
  (1, 'violates unique constraint', 'Registro já cadastrado.'),
  (2, 'violates foreign key constraint', 'O registro está em uso ou depende de um registro inexistente.'),
  (3, 'violates not-null constraint', 'Campo obrigatório não preenchido.'),
  (4, 'permission denied', 'Usuário sem permissão para esta operação.');

insert into korva.usuario (usuario, nome) values
  ('KORVA', 'Administrador'),
  ('CONSULTA', 'Usuário de consulta');

insert into korva.usuario_permissao (usuario, programa, no_insert, no_update, no_delete) values
  ('CONSULTA', 'BORDERO', 1, 1, 1),
  ('CONSULTA', 'PARAMETRO_FINANCEIRO', 1, 1, 1);

insert into korva.usuario_empresa (usuario, codigo_empresa) values ('CONSULTA', 1);

insert into korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, classificacao, descricao,
                                     codigo_conta_contabil_pai, conta, possui_centro_custo) values
  (1, 1, '1', 'Ativo', null, 1, 0),
  (2, 1, '1.1', 'Ativo circulante', 1, 11, 0),
  (3, 1, '1.1.01', 'Caixa', 2, 1101, 0),
  (4, 1, '1.1.02', 'Bancos', 2, 1102, 1),
  (5, 1, '2', 'Passivo', null, 2, 0);
