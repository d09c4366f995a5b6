// The dxf command: a thin shell over one run, with the file system for input
// and the process's standard output and error stream for output.
#include <new>
#include <unistd.h>

#include "driver/run.h"

int main(int argc, char** argv) {
    try {
        dxf::FdSink out_sink(1);
        dxf::FdSink err_sink(2);
        dxf::Console con(out_sink, err_sink);
        dxf::FileOpener opener;
        return dxf::run(argc, argv, opener, con);
    } catch (const std::bad_alloc&) {
        // Not even the output buffers could be had.
        static const char msg[] = "Out of memory\n";
        [[maybe_unused]] auto written = ::write(1, msg, sizeof msg - 1);
        return 1;
    }
}
