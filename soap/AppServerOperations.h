#pragma once
// The seven application-server operations that the postal-code and addressed-invoice
// interfaces begin with, in slot order.

#define KORVA_SOAP_APP_SERVER_OPERATIONS(OP)                                                  \
    OP(AS_ApplyUpdates, Variant, NoInfo, In(WideString, ProviderName), In(Variant, Delta),    \
       In(Integer, MaxErrors), Var(Variant, OwnerData), Out(Integer, ErrorCount))             \
    OP(AS_GetRecords, Variant, NoInfo, In(WideString, ProviderName), In(Integer, Count),      \
       In(Integer, Options), In(WideString, CommandText), Var(Variant, Params),               \
       Var(Variant, OwnerData), Out(Integer, RecsOut))                                        \
    OP(AS_DataRequest, Variant, NoInfo, In(WideString, ProviderName), In(Variant, Data))      \
    OP(AS_GetProviderNames, Variant, NoInfo)                                                  \
    OP(AS_GetParams, Variant, NoInfo, In(WideString, ProviderName), Var(Variant, OwnerData))  \
    OP(AS_RowRequest, Variant, NoInfo, In(WideString, ProviderName), In(Variant, Row),        \
       In(Integer, RequestType), Var(Variant, OwnerData))                                     \
    OP(AS_Execute, void, NoInfo, In(WideString, ProviderName), In(WideString, CommandText),   \
       Var(Variant, Params), Var(Variant, OwnerData))
