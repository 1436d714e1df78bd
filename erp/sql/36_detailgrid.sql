-- Demo rights for the record forms: three users who may do all but one thing on the chart of
-- accounts screen.
set search_path = public, oracle, pg_catalog;

insert into korva.usuario (usuario, nome) values
  ('SEM_INCLUSAO', 'Usuário sem inclusão'),
  ('SEM_ALTERACAO', 'Usuário sem alteração'),
  ('SEM_EXCLUSAO', 'Usuário sem exclusão');

insert into korva.usuario_permissao (usuario, programa, no_insert, no_update, no_delete) values
  ('SEM_INCLUSAO', 'CONTA_CONTABIL', 1, 0, 0),
  ('SEM_ALTERACAO', 'CONTA_CONTABIL', 0, 1, null),
  ('SEM_EXCLUSAO', 'CONTA_CONTABIL', 0, 0, 1);
