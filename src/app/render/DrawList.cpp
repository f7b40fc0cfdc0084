/*
 * Counts a frame's instances and flattens the frame into bytes for comparing.
 */
#include "app/render/DrawList.h"

namespace fw::render {

namespace {

// Copies the value's memory as it lies, so T must be trivially copyable.
template <class T>
void append(std::vector<uint8_t>& out, const T& value) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&value);
    out.insert(out.end(), bytes, bytes + sizeof(T));
}

} // namespace

size_t DrawList::instanceCount() const {
    size_t n = 0;
    for (const auto& batch : batches) {
        n += batch.size();
    }
    return n;
}

void DrawList::describe(std::vector<uint8_t>& out) const {
    out.clear();
    append(out, view);
    append(out, projection);
    append(out, eye);
    append(out, light);
    append(out, flash);
    for (const std::vector<Instance>& batch : batches) {
        // The count marks where a batch ends: batches of 2 and 1 differ from 1 and 2 even with the
        // same three instances.
        append(out, batch.size());
        const auto* bytes = reinterpret_cast<const uint8_t*>(batch.data());
        out.insert(out.end(), bytes, bytes + batch.size() * sizeof(Instance));
    }
    // Needs no count: patches come last and each adds the same number of bytes.
    for (const MudPatch& patch : mud) {
        append(out, patch.id);
        append(out, patch.stamp);
        append(out, patch.width);
        append(out, patch.height);
        append(out, patch.model);
    }
}

} // namespace fw::render
