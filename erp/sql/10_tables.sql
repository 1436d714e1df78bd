-- Tables of the ERP that the plug-in frame reads and writes. Column types follow the ERP's
-- Oracle types: NUMBER as numeric, VARCHAR2 as orafce's varchar2, DATE as oracle.date (date and
-- time to the second), images as bytea.
set search_path = public, oracle, pg_catalog;

-- Oracle's one-row table. orafce's oracle.dual is a view that cannot be updated; the record
-- refresh of the list screens runs "UPDATE DUAL SET DUMMY = DUMMY", so this table, found first
-- in the search path, takes its place.
create table public.dual (
  dummy varchar2(1) not null default 'X' check (dummy = 'X')
);
create unique index dual_one_row on public.dual ((true));
insert into public.dual (dummy) values ('X');

-- Session rows: the name-and-value lines that the host leaves for a plug-in. As in the ERP each
-- session sees and deletes only its own rows: the table korva_session_row keeps the owning
-- session's key and the view korva_session shows the rows of the current session.
-- The session's key: made at its first use and kept in a setting of the session (the server's
-- activity view hides the session's start time once a role has been set).
create function korva.session_key() returns varchar2
language plpgsql stable as $$
declare
  k text := current_setting('korva.session_key', true);
begin
  if k is null or k = '' then
    k := pg_backend_pid()::text || '@' || to_char(clock_timestamp(), 'YYYYMMDDHH24MISSUS');
    perform set_config('korva.session_key', k, false);
  end if;
  return k::varchar2;
end
$$;
create table korva.korva_session_row (
  session_key varchar2(60) not null default korva.session_key(),
  name varchar2(200) not null,
  c_value varchar2(4000),
  n_value numeric
);
create index korva_session_row_key on korva.korva_session_row (session_key, n_value);
create view korva.korva_session as
  select r.name, r.c_value, r.n_value from korva.korva_session_row r
   where r.session_key = korva.session_key();

-- Companies: name, trade name and logo (a Windows bitmap).
create table korva_fis.empresa (
  codigo_empresa numeric(6) primary key,
  razao_social varchar2(100) not null,
  nome_fantasia varchar2(60),
  cnpj varchar2(18),
  logotipo bytea
);

-- The ERP's error messages: the first row (by codigo_erro) whose chave occurs in an error's
-- text, compared without regard to case, gives the message shown to the user.
create table korva.erro_mensagem (
  codigo_erro numeric(8) primary key,
  chave varchar2(200) not null,
  mensagem varchar2(2000) not null
);

-- The ERP's configuration: one row, one column per setting. Later files add their columns.
create table korva.config_korva (
  id numeric(1) primary key default 1 check (id = 1),
  plano_contas_unificado numeric(1) default 0,
  empresa_padrao numeric(6) default 1
);

-- Users of the ERP and their rights. A right row says, for one user and one screen, whether
-- inserting, changing and deleting are denied (1) or allowed (anything else or null).
create table korva.usuario (
  usuario varchar2(30) primary key,
  nome varchar2(100)
);
create table korva.usuario_permissao (
  usuario varchar2(30) not null,
  programa varchar2(60) not null,
  no_insert numeric(1),
  no_update numeric(1),
  no_delete numeric(1),
  primary key (usuario, programa)
);
-- The companies a user may work on; a user without any row may work on every company.
create table korva.usuario_empresa (
  usuario varchar2(30) not null,
  codigo_empresa numeric(6) not null references korva_fis.empresa,
  primary key (usuario, codigo_empresa)
);

-- The chart of accounts: an account with children is not of the last level. conta is the
-- account's number (what users type), possui_centro_custo 1 when postings on it take a cost
-- object.
create table korva_fis.conta_contabil (
  codigo_conta_contabil numeric(10) primary key,
  codigo_empresa numeric(6) not null references korva_fis.empresa,
  classificacao varchar2(30) not null,
  descricao varchar2(100) not null,
  codigo_conta_contabil_pai numeric(10) references korva_fis.conta_contabil,
  conta numeric(12),
  possui_centro_custo numeric(1)
);
create index conta_contabil_pai on korva_fis.conta_contabil (codigo_conta_contabil_pai);
create index conta_contabil_conta on korva_fis.conta_contabil (conta);

-- Accounting-posting inconsistencies: the posting routines leave what they found in
-- inconsistencia_pendente; grava_inconsistencia turns it into the listed rows.
create table korva_fis.inconsistencia_pendente (
  codigo_empresa numeric(6),
  data oracle.date,
  chave varchar2(60),
  especie varchar2(60),
  documento varchar2(60),
  descricao_erro varchar2(4000)
);
create table korva_fis.inconsistencia_contabilizacao (
  codigo_empresa numeric(6),
  data oracle.date,
  chave varchar2(60),
  especie varchar2(60),
  documento varchar2(60),
  descricao_erro varchar2(4000)
);

-- A general-purpose key sequence.
create sequence korva.seq_geral;
