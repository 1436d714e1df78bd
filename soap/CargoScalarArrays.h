#pragma once
// The cargo platform's scalar arrays and upload body (see CargoBinding.h): the table of
// the arrays with their element types and their names in each cargo binding.

// The arrays: T(W, namespace, XML name, element type, WSCargas, WSNFe, WSCTe, WSMDFe).
#define CARGO_SCALAR_ARRAYS(T, W)                                          \
    T(W, SerializationArrays, ArrayOfint,     Integer, STD, NO,  STD, STD) \
    T(W, SerializationArrays, ArrayOfstring,  string,  STD, STD, STD, STD) \
    T(W, SerializationArrays, ArrayOfanyType, Variant, STD, NO,  NO,  NO)  \
    T(W, Message,             StreamBody,     Byte,    NO,  STD, STD, STD)
