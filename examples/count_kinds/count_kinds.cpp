// Counts the entities of a drawing by kind through the dxf library and
// prints one line per kind, in the order of names: "LINE 2".
#include <cstdio>
#include <map>
#include <string>

#include <dxf/dxf.h>

namespace {

struct CountKinds final : dxf::Handler {
    std::map<std::string, long long, std::less<>> counts;
    void entity(const dxf::Entity& e) override {
        auto it = counts.find(e.kind());
        if (it == counts.end()) it = counts.emplace(std::string(e.kind()), 0).first;
        ++it->second;
    }
    void fault(const dxf::Fault& f) override {
        std::fprintf(stderr, "%s %lld: %.*s\n", f.where == dxf::Where::line ? "line" : "byte", f.pos,
                     static_cast<int>(f.message.size()), f.message.data());
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: count_kinds FILE.dxf | -\n");
        return 1;
    }
    std::string name = argv[1];
    CountKinds counter;
    dxf::Result r = dxf::read(name == "-" ? dxf::Input::standard_input() : dxf::Input(name), counter);
    if (r.status == 1) std::fprintf(stderr, "count_kinds: %s: %s\n", argv[1], r.message.c_str());
    for (const auto& [kind, n] : counter.counts) std::printf("%s %lld\n", kind.c_str(), n);
    return r.status;
}
