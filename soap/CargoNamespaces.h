/*
 * Gives every data-contract path a compile-time TNamespace constant, so code refers to a schema
 * namespace by a C++ identifier and a misspelled identifier fails to compile instead of putting a
 * wrong name in a message. The constants share the role DataContract and differ in their path
 * alone. The record headers spell the same identifiers in their macro names, in the namespace
 * column of their tables and in their xs:: types, so the spellings have to stay in step. inline
 * gives each constant one definition however many translation units include the header, and
 * constexpr leaves no initialization order to depend on.
 */
#pragma once
// The data-contract namespaces of the cargo platform's schema (the four cargo bindings), each
// named after its path by the alias rule of Binding.h: the path after "Dominio.ObjetosDeValor."
// (the whole path where it does not begin so), each "." written "_". The customer namespace,
// the serialization-arrays and the message namespace are in Namespaces.h.

#include "Namespaces.h"

namespace korva::soap::ns {

// The prefix of the alias rule ends in a dot and this path does not, so the prefix does not match
// and the whole path is used. Localidade, which the Fronteira record refers to, sits directly in
// this namespace.
inline constexpr TNamespace Dominio_ObjetosDeValor{TNamespaceRole::DataContract, "Dominio.ObjetosDeValor"};
// Also outside the prefix, hence the leading Dominio_. It is a different namespace from
// Embarcador_Enumeradores and from Enumerador: the same type name in two of them would mean two
// schema types.
inline constexpr TNamespace Dominio_Enumeradores{TNamespaceRole::DataContract, "Dominio.Enumeradores"};
// Here the prefix matches and is dropped, which leaves CTe. Embarcador_CTe and WebService_CTe are
// separate paths and cannot stand in for it.
inline constexpr TNamespace CTe{TNamespaceRole::DataContract, "Dominio.ObjetosDeValor.CTe"};
inline constexpr TNamespace Embarcador{TNamespaceRole::DataContract, "Dominio.ObjetosDeValor.Embarcador"};
inline constexpr TNamespace Embarcador_CTe{TNamespaceRole::DataContract, "Dominio.ObjetosDeValor.Embarcador.CTe"};
inline constexpr TNamespace Embarcador_Carga{TNamespaceRole::DataContract, "Dominio.ObjetosDeValor.Embarcador.Carga"};
// The rule in full: the prefix is dropped, and the two dots left in
// "Embarcador.Carga.MontagemCarga" become underscores. The nesting exists in the text alone; this
// constant has no link to Embarcador_Carga.
inline constexpr TNamespace Embarcador_Carga_MontagemCarga{TNamespaceRole::DataContract, "Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga"};
inline constexpr TNamespace Embarcador_ConfiguracaoContabil{TNamespaceRole::DataContract, "Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil"};
inline constexpr TNamespace Embarcador_Documentos{TNamespaceRole::DataContract, "Dominio.ObjetosDeValor.Embarcador.Documentos"};
inline constexpr TNamespace Embarcador_Enumeradores{TNamespaceRole::DataContract, "Dominio.ObjetosDeValor.Embarcador.Enumeradores"};
inline constexpr TNamespace Embarcador_Escrituracao{TNamespaceRole::DataContract, "Dominio.ObjetosDeValor.Embarcador.Escrituracao"};
inline constexpr TNamespace Embarcador_Filial{TNamespaceRole::DataContract, "Dominio.ObjetosDeValor.Embarcador.Filial"};
inline constexpr TNamespace Embarcador_Financeiro{TNamespaceRole::DataContract, "Dominio.ObjetosDeValor.Embarcador.Financeiro"};
inline constexpr TNamespace Embarcador_Frete{TNamespaceRole::DataContract, "Dominio.ObjetosDeValor.Embarcador.Frete"};
inline constexpr TNamespace Embarcador_Frota{TNamespaceRole::DataContract, "Dominio.ObjetosDeValor.Embarcador.Frota"};
inline constexpr TNamespace Embarcador_ICMS{TNamespaceRole::DataContract, "Dominio.ObjetosDeValor.Embarcador.ICMS"};
inline constexpr TNamespace Embarcador_ISS{TNamespaceRole::DataContract, "Dominio.ObjetosDeValor.Embarcador.ISS"};
inline constexpr TNamespace Embarcador_Localidade{TNamespaceRole::DataContract, "Dominio.ObjetosDeValor.Embarcador.Localidade"};
inline constexpr TNamespace Embarcador_Logistica{TNamespaceRole::DataContract, "Dominio.ObjetosDeValor.Embarcador.Logistica"};
inline constexpr TNamespace Embarcador_NFe{TNamespaceRole::DataContract, "Dominio.ObjetosDeValor.Embarcador.NFe"};
// Easily confused with WebService_Pedido, and one record needs both: Produto belongs here, while
// the array types of its Filiais and Organizacao members belong to the other.
inline constexpr TNamespace Embarcador_Pedido{TNamespaceRole::DataContract, "Dominio.ObjetosDeValor.Embarcador.Pedido"};
inline constexpr TNamespace Embarcador_Pessoas{TNamespaceRole::DataContract, "Dominio.ObjetosDeValor.Embarcador.Pessoas"};
inline constexpr TNamespace Embarcador_Produtos{TNamespaceRole::DataContract, "Dominio.ObjetosDeValor.Embarcador.Produtos"};
inline constexpr TNamespace Embarcador_Usuarios{TNamespaceRole::DataContract, "Dominio.ObjetosDeValor.Embarcador.Usuarios"};
inline constexpr TNamespace Enumerador{TNamespaceRole::DataContract, "Dominio.ObjetosDeValor.Enumerador"};
inline constexpr TNamespace MDFe{TNamespaceRole::DataContract, "Dominio.ObjetosDeValor.MDFe"};
inline constexpr TNamespace WebService{TNamespaceRole::DataContract, "Dominio.ObjetosDeValor.WebService"};
inline constexpr TNamespace WebService_CTe{TNamespaceRole::DataContract, "Dominio.ObjetosDeValor.WebService.CTe"};
inline constexpr TNamespace WebService_Carga{TNamespaceRole::DataContract, "Dominio.ObjetosDeValor.WebService.Carga"};
inline constexpr TNamespace WebService_Carga_Agrupamento{TNamespaceRole::DataContract, "Dominio.ObjetosDeValor.WebService.Carga.Agrupamento"};
inline constexpr TNamespace WebService_Carga_Resumo{TNamespaceRole::DataContract, "Dominio.ObjetosDeValor.WebService.Carga.Resumo"};
// CargaCancelamento is a single segment, so no underscore divides it, unlike
// WebService_Carga_Resumo, whose path has a dot after Carga.
inline constexpr TNamespace WebService_CargaCancelamento{TNamespaceRole::DataContract, "Dominio.ObjetosDeValor.WebService.CargaCancelamento"};
inline constexpr TNamespace WebService_Carregamento_EncaixeRetira{TNamespaceRole::DataContract, "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira"};
inline constexpr TNamespace WebService_GestaoPatio{TNamespaceRole::DataContract, "Dominio.ObjetosDeValor.WebService.GestaoPatio"};
inline constexpr TNamespace WebService_MDFe{TNamespaceRole::DataContract, "Dominio.ObjetosDeValor.WebService.MDFe"};
inline constexpr TNamespace WebService_NFe{TNamespaceRole::DataContract, "Dominio.ObjetosDeValor.WebService.NFe"};
inline constexpr TNamespace WebService_Ocorrencia{TNamespaceRole::DataContract, "Dominio.ObjetosDeValor.WebService.Ocorrencia"};
inline constexpr TNamespace WebService_Pedido{TNamespaceRole::DataContract, "Dominio.ObjetosDeValor.WebService.Pedido"};
inline constexpr TNamespace WebService_Rest{TNamespaceRole::DataContract, "Dominio.ObjetosDeValor.WebService.Rest"};
// The path does not begin with the prefix, so it is kept whole. It is not the WebService namespace
// above, although both end in that word.
inline constexpr TNamespace VUR_WebService{TNamespaceRole::DataContract, "VUR.WebService"};

}  // namespace korva::soap::ns
