#pragma once
// The database layer's error: the server's message and SQLSTATE (empty for errors found by
// the layer itself). It never carries connection parameters or passwords.

#include <string>

#include "core/SysUtils.h"

namespace korva::db {

class EDatabaseError : public Exception {
public:
    explicit EDatabaseError(const std::string& message, std::string sqlState = {}, std::string detail = {},
                            bool connectionLost = false)
        : Exception(message), sqlState_(std::move(sqlState)), detail_(std::move(detail)),
          connectionLost_(connectionLost) {}
    const char* ClassName() const noexcept override { return "EDatabaseError"; }

    /// Five-character SQLSTATE of a server error ("42P01", "23505", ...), empty otherwise.
    const std::string& SqlState() const { return sqlState_; }
    /// The server's detail line, when it gave one.
    const std::string& Detail() const { return detail_; }
    /// True when the statement failed because the connection to the server was lost (the
    /// server stopped or ended the session, the network failed).
    bool ConnectionLost() const { return connectionLost_; }

private:
    std::string sqlState_;
    std::string detail_;
    bool connectionLost_ = false;
};

}  // namespace korva::db
