/*
 * Keeps one process-wide map from key to producer and calls the producers, one by its key or all
 * by rising order.
 */
#include "engine/render/RenderSources.h"

#include <map>

namespace Engine {
namespace {
struct Entry {
    int order;
    RenderSources::Producer producer;
};
std::map<std::string, Entry>& Sources() {
    // Built on first use, so it exists however early a producer registers.
    static std::map<std::string, Entry> s;
    return s;
}
}  // namespace

void RenderSources::Register(const std::string& key, int order, Producer producer) {
    // A key already there gets the new order and producer.
    Sources()[key] = {order, std::move(producer)};
}

void RenderSources::Unregister(const std::string& key) {
    Sources().erase(key);
}

bool RenderSources::CollectOne(const std::string& key, DrawList& out, int w, int h) {
    auto it = Sources().find(key);
    if (it == Sources().end()) return false;
    auto producer = it->second.producer;  // the producer may re-register itself while it runs
    producer(out, w, h);
    return true;
}

bool RenderSources::Has(const std::string& key) {
    return Sources().count(key) > 0;
}

void RenderSources::Collect(DrawList& out, int w, int h) {
    // Producers of equal order run in key order, since a multimap keeps equal keys as inserted.
    std::multimap<int, const Producer*> ordered;
    for (auto& [k, e] : Sources()) ordered.emplace(e.order, &e.producer);
    for (auto& [o, p] : ordered) (*p)(out, w, h);
}

}  // namespace Engine
