-- Master tables of the finance module that the receivables, the cheque-custody and the
-- financial-parameter screens read: branches of the companies, banks, agencies, current
-- accounts, customers, bank histories, settlement types, title species, collection
-- instructions, payable occurrences, indices, customer situations and block reasons, factoring
-- companies, portfolios, bank movements and holidays; the commitments and cost objects of the
-- management module, the auto texts, the sales module's parameters and entities, the staff
-- and the database accounts. Flags are numbers (1 set, 0 or null not set); 'S'/'N' where the
-- ERP stores a letter.
set search_path = public, oracle, pg_catalog;

-- Branches: the row (codigo_empresa, codigo_empresa_filial) says that codigo_empresa_filial is
-- a branch of codigo_empresa. A company sees the ledger accounts of its own and of the
-- companies it is a branch of.
create table korva_fis.filial (
  codigo_empresa numeric(6) not null references korva_fis.empresa,
  codigo_empresa_filial numeric(6) not null references korva_fis.empresa,
  primary key (codigo_empresa, codigo_empresa_filial)
);

create table korva_fin.banco (
  codigo_banco numeric(3) primary key,
  nome varchar2(60) not null
);

create table korva_fin.agencia (
  sequencial_agencia numeric(10) primary key,
  codigo_banco numeric(3) not null references korva_fin.banco,
  codigo_agencia numeric(5) not null,
  digito_agencia varchar2(1),
  nome varchar2(60)
);

-- A current account of a company at an agency; ativa 'S' or 'N'. The custody company and branch
-- codes are the account's numbers at the bank's cheque-custody service. One number may stand
-- for several accounts (at other agencies, banks or companies).
create table korva_fin.conta_corrente (
  sequencial_conta_corrente numeric(10) primary key,
  codigo_empresa numeric(6) not null,
  sequencial_agencia numeric(10) not null references korva_fin.agencia,
  numero_conta numeric(13) not null,
  digito varchar2(1),
  nome varchar2(60),
  ativa varchar2(1),
  codigo_empresa_custodia numeric(6),
  codigo_filial_custodia numeric(5)
);
create index conta_corrente_numero on korva_fin.conta_corrente (numero_conta);

-- Customers: cgc holds the CNPJ (tipo_pessoa 'J') or CPF digits.
create table korva_fin.cliente (
  codigo_cliente numeric(10) primary key,
  nome varchar2(100) not null,
  tipo_pessoa varchar2(1),
  cgc varchar2(14)
);

-- Bank histories: gerar_movimento_bancario 1 when postings with it create bank movements.
create table korva_fin.historico_bancario (
  codigo_historico_bancario numeric(6) primary key,
  descricao varchar2(60) not null,
  gerar_movimento_bancario numeric(1)
);

-- Settlement types: tipo 'B' bank, 'N' cancellation/negotiation, 'V' conversion (and others);
-- receber / pagar 1 when the type serves receivables / payables.
create table korva_fin.tipo_baixa (
  codigo_tipo_baixa numeric(6) primary key,
  descricao varchar2(60) not null,
  tipo varchar2(1),
  receber numeric(1),
  pagar numeric(1),
  gerar_estorno_comissao numeric(1)
);

-- Title species: codigo_especie is what users type, sequencial_especie_titulo what is stored.
create table korva_fin.especie_titulo (
  sequencial_especie_titulo numeric(6) primary key,
  codigo_especie varchar2(5) not null,
  descricao varchar2(60) not null
);

-- Collection instructions. Instruction 1 is the registration of a title at the bank.
-- atualiza_titulo 1 when the instruction changes the title; campo_modificacao the field it
-- changes ('D' due date, 'O' original due date), tipo_modificacao 'U' for an update;
-- tipo_complemento and complemento what it asks for besides.
create table korva_fin.instrucao_cobranca (
  codigo_instrucao_cobranca numeric(6) primary key,
  descricao varchar2(60) not null,
  visivel_titulo_receber numeric(1),
  atualiza_titulo numeric(1),
  campo_modificacao varchar2(1),
  tipo_modificacao varchar2(1),
  tipo_complemento varchar2(1),
  complemento numeric(1)
);

-- Users allowed to give an instruction. An instruction without any row is open to every user.
create table korva_fin.instrucao_cobranca_usuario (
  codigo_instrucao_cobranca numeric(6) not null references korva_fin.instrucao_cobranca,
  usuario varchar2(30) not null,
  primary key (codigo_instrucao_cobranca, usuario)
);

-- A bank's own instruction codes and the collection instruction each stands for.
create table korva_fin.instrucao_banco (
  sequencial_instrucao_banco numeric(10) primary key,
  codigo_banco numeric(3) not null references korva_fin.banco,
  codigo_instrucao numeric(4) not null,
  codigo_instrucao_cobranca numeric(6) not null references korva_fin.instrucao_cobranca,
  descricao varchar2(60)
);

-- Payable occurrences: tipo_complemento / campo_modificacao 'D' for a due-date change.
create table korva_fin.ocorrencia_pagar (
  id_ocorrencia_pagar numeric(6) primary key,
  descricao varchar2(60) not null,
  tipo_complemento varchar2(1),
  campo_modificacao varchar2(1)
);

-- Economic indices and their daily values (in percent).
create table korva_fin.indice (
  codigo_indice numeric(6) primary key,
  descricao varchar2(60) not null
);
create table korva_fin.movimento_indice (
  codigo_indice numeric(6) not null references korva_fin.indice,
  data oracle.date not null,
  valor numeric(15,6) not null,
  primary key (codigo_indice, data)
);

-- Customer situations (codigo_situacao is what users type).
create table korva_fin.situacao_cliente (
  sequencial_situacao_cliente numeric(6) primary key,
  codigo_situacao numeric(6) not null,
  descricao varchar2(60) not null
);

-- Reasons for blocking or releasing a customer; tipo_motivo 1 release, 2 block, 3 both.
create table korva_fin.motivo_bloqueio_cliente (
  codigo_bloqueio numeric(4) primary key,
  motivo_bloqueio varchar2(60) not null,
  tipo_motivo numeric(1) not null
);
create view korva_fin.v_bloqueio_desbloqueio_cliente as
  select m.codigo_bloqueio, m.motivo_bloqueio, m.tipo_motivo from korva_fin.motivo_bloqueio_cliente m;

create table korva_fin.factoring (
  codigo_factoring numeric(6) primary key,
  razao_social varchar2(100) not null,
  cnpj varchar2(18)
);

-- Collection portfolios of the receivables.
create table korva_fin.carteira (
  codigo_carteira numeric(4) primary key,
  descricao varchar2(60) not null
);

-- Holidays: no working day. A row without company holds for every company.
create table korva_fin.feriado (
  data oracle.date not null,
  codigo_empresa numeric(6),
  descricao varchar2(60)
);
create unique index feriado_dia on korva_fin.feriado (data, coalesce(codigo_empresa, -1));

-- Bank movements: situacao 'N' normal, 'C' reconciled with the bank statement; valor is signed
-- (credits positive).
create table korva_fin.movimento_bancario (
  sequencial_movimento_bancario numeric(12) primary key,
  codigo_empresa numeric(6) not null,
  sequencial_conta_corrente numeric(10) not null references korva_fin.conta_corrente,
  codigo_historico numeric(6) references korva_fin.historico_bancario,
  codigo_conta_contabil numeric(10),
  codigo_objeto_custo numeric(10),
  data oracle.date not null,
  valor numeric(15,2) not null,
  documento varchar2(60),
  situacao varchar2(1) not null
);
create sequence korva_fin.sq_movimento_bancario start with 1000;

-- Cost objects and commitments of the management module. A financial commitment
-- (tipo_empenho_financeiro 1) of a unified chart of accounts carries the number of a ledger
-- account as its code.
create table korva_ger.objeto_custo (
  codigo_objeto_custo numeric(10) primary key,
  descricao varchar2(60) not null,
  ativo numeric(1)
);
create table korva_ger.empenho (
  codigo_empenho numeric(12) primary key,
  descricao varchar2(100) not null,
  ativo numeric(1),
  tipo_empenho_financeiro numeric(1)
);

-- Auto texts of the notifications; id_processo_notificacao 1 default notices, 9 rejections.
create table korva.auto_texto (
  id_auto_texto numeric(8) primary key,
  nome varchar2(100) not null,
  assunto varchar2(200),
  id_processo_notificacao numeric(4) not null,
  texto varchar2(4000)
);

-- The sales module: its parameters per company and its entities (customers, carriers, ...).
create table korva_ven.parametros (
  codigo_empresa numeric(6) primary key references korva_fis.empresa,
  codigo_instrucao_cancelamento numeric(6)
);
create table korva_ven.entidade (
  id_entidade numeric(10) primary key,
  codigo_entidade numeric(10) not null,
  nome varchar2(100) not null,
  ativa numeric(1)
);

-- Staff; username is the employee's database account, if any.
create table korva_rh.funcionario (
  codigo_funcionario numeric(8) primary key,
  nome varchar2(100) not null,
  username varchar2(30)
);

-- The database accounts, as the ERP's catalogue view lists them: the stand-in's accounts are the
-- ERP users of korva.usuario.
create view public.all_users as
  select u.usuario username, row_number() over (order by u.usuario)::numeric user_id,
         null::oracle.date created
    from korva.usuario u;

-- The custody demo's bank, agency and account (used by 40_custodia.sql) and its customers.
insert into korva_fin.banco (codigo_banco, nome) values (237, 'Banco 237');
insert into korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome)
  values (9001, 237, 1234, '5', 'Agência Centro');
insert into korva_fin.conta_corrente (sequencial_conta_corrente, codigo_empresa, sequencial_agencia, numero_conta,
                                      digito, nome, ativa, codigo_empresa_custodia, codigo_filial_custodia)
  values (9001, 1, 9001, 98765, '4', 'Conta custódia 237', 'S', 4321, 12);
insert into korva_fin.cliente (codigo_cliente, nome, tipo_pessoa, cgc) values
  (9001, 'Comércio Três Irmãos Ltda', 'J', '12345678000195'),
  (9002, 'José da Silva', 'F', '12345678909');
