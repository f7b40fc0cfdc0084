#include "app/render/DrawList.h"

namespace fw::render {

size_t DrawList::instanceCount() const {
    size_t n = 0;
    for (const auto& batch : batches) {
        n += batch.size();
    }
    return n;
}

} // namespace fw::render
