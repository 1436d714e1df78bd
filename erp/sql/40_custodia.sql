-- Cheque custody at bank 237: the post-dated cheques, the custody batches with their items,
-- the custody returns with their items, their sequences and a demo batch. Banks, agencies,
-- current accounts and customers are the finance module's (15_financeiro.sql).
set search_path = public, oracle, pg_catalog;

-- Post-dated cheques received; codigo_barra is the cheque's CMC7 (30 characters).
create table korva_fin.cheque_pre (
  sequencial_cheque_pre numeric(10) primary key,
  codigo_empresa numeric(6) not null,
  codigo_barra varchar2(30),
  valor numeric(15,2) not null,
  data oracle.date,
  vencimento oracle.date,
  codigo_cliente_emitente numeric(10) references korva_fin.cliente
);

-- A custody batch: situacao 0 while it is being put together, 1 once its remittance was sent.
create table korva_fin.custodia_cheque (
  id_custodia_cheque numeric(10) primary key,
  codigo_empresa numeric(6) not null,
  codigo_conta numeric(10) not null references korva_fin.conta_corrente (sequencial_conta_corrente),
  situacao numeric(1) default 0 not null,
  data_envio oracle.date,
  usuario_envio varchar2(30)
);

create table korva_fin.custodia_cheque_item (
  id_custodia_cheque_item numeric(13) primary key,
  id_custodia_cheque numeric(10) not null references korva_fin.custodia_cheque,
  sequencial_cheque_pre numeric(10) not null references korva_fin.cheque_pre
);
create index custodia_cheque_item_lote on korva_fin.custodia_cheque_item (id_custodia_cheque);
create index custodia_cheque_item_cheque on korva_fin.custodia_cheque_item (sequencial_cheque_pre);

-- A custody return: the bank's answer file for one account, and the custody items it brought back.
create table korva_fin.custodia_cheque_retorno (
  id_custodia_cheque_retorno numeric(10) primary key,
  codigo_empresa numeric(6) not null,
  codigo_conta numeric(10) not null references korva_fin.conta_corrente (sequencial_conta_corrente),
  nome_arquivo varchar2(500),
  data_retorno oracle.date
);

create table korva_fin.custodia_cheque_retorno_item (
  id_custodia_retorno_item numeric(13) primary key,
  id_custodia_cheque_retorno numeric(10) not null references korva_fin.custodia_cheque_retorno,
  id_custodia_cheque_item numeric(13) not null references korva_fin.custodia_cheque_item
);
create index custodia_retorno_item_item on korva_fin.custodia_cheque_retorno_item (id_custodia_cheque_item);

create sequence korva_fin.sq_custodia_cheque start with 100;
create sequence korva_fin.sq_custodia_cheque_item start with 1000;
create sequence korva_fin.sq_custodia_cheque_retorno start with 100;
create sequence korva_fin.sq_custodia_retorno_item start with 1000;

-- Demo: batch 1 of the custody account 9001 at bank 237 (15_financeiro.sql), not sent yet, with three cheques (one without an issuer).
insert into korva_fin.cheque_pre (sequencial_cheque_pre, codigo_empresa, codigo_barra, valor, data, vencimento,
                                  codigo_cliente_emitente) values
  (9001, 1, '237123450180000110000012345671', 1500.75, '2026-11-02', '2026-12-20', 9001),
  (9002, 1, '001987660180000221000009876543', 320.00, '2026-11-03', '2027-01-15', 9002),
  (9003, 1, '341555530180000331000005555559', 99.99, '2026-11-04', '2027-02-10', null)
  on conflict do nothing;
insert into korva_fin.custodia_cheque (id_custodia_cheque, codigo_empresa, codigo_conta, situacao)
  values (1, 1, 9001, 0);
insert into korva_fin.custodia_cheque_item (id_custodia_cheque_item, id_custodia_cheque, sequencial_cheque_pre) values
  (1, 1, 9001),
  (2, 1, 9002),
  (3, 1, 9003);
