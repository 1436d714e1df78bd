// The CTest fixture of the test database: "setup" starts the private cluster when needed and
// builds this build's template afresh; "cleanup" drops the template and any copy left behind.
#include <cstdio>
#include <exception>
#include <string>

#include "TestDb.h"

int main(int argc, char** argv) {
    const std::string cmd = argc > 1 ? argv[1] : "";
    try {
        if (cmd == "setup") {
            korva::testdb::EnsureTemplate(true);
            std::printf("template %s ready\n", korva::testdb::TemplateName().c_str());
            return 0;
        }
        if (cmd == "cleanup") {
            korva::testdb::DropAll();
            return 0;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "korva_testdb_tool %s: %s\n", cmd.c_str(), e.what());
        return 1;
    }
    std::fprintf(stderr, "usage: korva_testdb_tool setup|cleanup\n");
    return 2;
}
