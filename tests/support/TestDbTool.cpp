// The CTest fixture of the test database: "setup" starts the private cluster when needed and
// builds this build's template afresh; "cleanup" drops the template and any copy left behind,
// and stops the cluster again when setup started it and nobody else uses it. The second
// argument is the marker file that carries "setup started it" over to "cleanup".
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "TestDb.h"

int main(int argc, char** argv) {
    const std::string cmd = argc > 1 ? argv[1] : "";
    const std::string marker = argc > 2 ? argv[2] : "";
    try {
        if (cmd == "setup") {
            korva::testdb::Server();
            if (!marker.empty() && korva::testdb::StartedServer()) std::ofstream(marker) << "started\n";
            korva::testdb::EnsureTemplate(true);
            std::printf("template %s ready\n", korva::testdb::TemplateName().c_str());
            return 0;
        }
        if (cmd == "cleanup") {
            korva::testdb::DropAll();
            if (!marker.empty() && std::filesystem::exists(marker)) {
                std::filesystem::remove(marker);
                korva::testdb::StopIfIdle();
            }
            return 0;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "korva_testdb_tool %s: %s\n", cmd.c_str(), e.what());
        return 1;
    }
    std::fprintf(stderr, "usage: korva_testdb_tool setup|cleanup\n");
    return 2;
}
