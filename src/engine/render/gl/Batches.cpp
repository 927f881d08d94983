/*
 * Gathers instances under their keys and draws neighbours of one group with a single call. `Add`
 * records an item for sorting beside the instance itself, and `DrawGrouped` evens out the ranks
 * before it hands over to `DrawInOrder`. `Clear` empties the lists for the next round.
 */
#include "engine/render/gl/Batches.h"

namespace Engine::Gl {
namespace {

void PointAtInstances(std::size_t first) {
    const auto point = [first](GLuint index, GLint count, std::size_t offset) {
        // The run's start goes into the byte offset, so that instance 0 of the draw call reads
        // element `first`.
        SetAttribute(index, count, sizeof(Instance), first * sizeof(Instance) + offset, 1);
    };
    for (GLuint row = 0; row < 3; ++row) point(3 + row, 4, offsetof(Instance, rows) + row * sizeof(Vec4));
    point(6, 4, offsetof(Instance, extent));
    point(7, 4, offsetof(Instance, numbers));
    point(8, 0, offsetof(Instance, color));
    point(9, 0, offsetof(Instance, second));
    point(10, 0, offsetof(Instance, finish));
}

}  // namespace

void Batches::Clear() {
    _groups.clear();
    _items.clear();
    _instances.clear();
}

void Batches::Add(const Key& key, const Instance& instance, float rank, float within) {
    auto group = std::ranges::find(_groups, key, &Group::key);
    // New groups go at the end, so the indices already stored in items stay right.
    if (group == _groups.end()) group = _groups.insert(group, {key, 0, 0});
    group->rankSum += rank;
    ++group->count;
    _items.push_back({rank, within, std::uint32_t(group - _groups.begin()), std::uint32_t(_instances.size())});
    _instances.push_back(instance);
}

void Batches::DrawGrouped(Device& device, const std::function<void(const Key&)>& prepare) {
    // Sharing the mean rank keeps a group together: ranks 1 and 5 become 3, so a group at 2 comes
    // before both.
    for (Item& item : _items) item.rank = _groups[item.group].rankSum / float(_groups[item.group].count);
    DrawInOrder(device, prepare);
}

void Batches::DrawInOrder(Device& device, const std::function<void(const Key&)>& prepare) {
    if (_items.empty()) return;
    std::ranges::sort(_items, {}, [](const Item& item) {
        // The group breaks ties before `within` does, and the order of adding settles the rest, so
        // equal input gives equal order.
        return std::tuple{item.rank, item.group, item.within, item.instance};
    });
    _sorted.clear();
    for (const Item& item : _items) _sorted.push_back(_instances[item.instance]);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(std::span{_sorted}.size_bytes()), _sorted.data(), GL_STREAM_DRAW);

    // Each run of one group is a draw call. Groups A, A, B, A make three, as joining them would
    // break the order.
    for (std::size_t first = 0, end = 0; first < _items.size(); first = end) {
        while (end < _items.size() && _items[end].group == _items[first].group) ++end;
        const Key& key = _groups[_items[first].group].key;
        prepare(key);
        device.Bind(*key.mesh);
        // Attribute pointers take the buffer bound when they are set, so it is bound again after
        // `prepare` and the mesh.
        glBindBuffer(GL_ARRAY_BUFFER, _buffer);
        PointAtInstances(first);
        const std::size_t indices = key.mesh->indices.size();
        glDrawElementsInstanced(GL_TRIANGLES, GLsizei(indices), GL_UNSIGNED_INT, nullptr, GLsizei(end - first));
        device.Count(indices / 3 * (end - first));
    }
}

}  // namespace Engine::Gl
