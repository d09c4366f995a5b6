// The dxf command: a thin shell over one run, with the file system for input
// and the process's standard output and error stream for output.
#include "dxf/run.h"

int main(int argc, char** argv) {
    dxf::FdSink out_sink(1);
    dxf::FdSink err_sink(2);
    dxf::Console con(out_sink, err_sink);
    dxf::FileOpener opener;
    return dxf::run(argc, argv, opener, con);
}
