#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/gl/Device.h"

namespace Engine::Gl {

/// The patterns that one shader program draws.
enum class Family { Plain, Grid, Polar, Wood, Picture };

/// One model as the vertex shader reads it.
struct Instance {
    Vec4 rows[3];
    Vec4 extent;
    Vec4 numbers;
    Texel color;
    Texel second;
    Texel finish;
};

/// Models gathered into as few instanced draws as their order allows.
class Batches {
public:
    struct Key {
        const Mesh* mesh;
        Family family;
        const Texture* picture;

        bool operator==(const Key&) const = default;
    };

    void Clear();
    bool Empty() const { return _items.empty(); }
    /// `rank` decides the order of drawing, lowest first; `within` the order of a key's models when they are drawn
    /// together.
    void Add(const Key& key, const Instance& instance, float rank, float within = 0);

    /// Draws each key once, in the order of its models' mean rank, its models by `within`. `prepare` is called before
    /// each draw.
    void DrawGrouped(Device& device, const std::function<void(const Key&)>& prepare);
    /// Draws strictly by rank.
    void DrawInOrder(Device& device, const std::function<void(const Key&)>& prepare);

private:
    struct Group {
        Key key;
        float rankSum;
        int count;
    };
    struct Item {
        float rank;
        float within;
        std::uint32_t group;
        std::uint32_t instance;
    };

    std::vector<Group> _groups;
    std::vector<Item> _items;
    std::vector<Instance> _instances;
    std::vector<Instance> _sorted;
    Buffer _buffer;
};

}  // namespace Engine::Gl
