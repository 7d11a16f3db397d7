#pragma once
// One list of GameTick: the registered items of one kind and the removals
// waiting for the next pass. Passes walk by index with the count taken first,
// so items added during a pass are first called in the next one, and
// removals only apply at the start of the next pass, so nothing changes
// shape under a pass.
#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

namespace QEL::Core::Callbacks {

// Entry: equality-comparable, with `bool IsGone() const` (a destroyed item)
// and `void Call() const`.
template <typename Entry>
class TickList {
public:
    // Registers at once unless present. A removal of the same item still
    // waiting for the next pass is cancelled: remove-then-add in one frame
    // leaves the item registered.
    void Add(const Entry& entry) {
        _pending.erase(std::remove(_pending.begin(), _pending.end(), entry), _pending.end());
        if (std::find(_items.begin(), _items.end(), entry) == _items.end()) _items.push_back(entry);
    }

    // Queued for the start of the next pass.
    void Remove(const Entry& entry) { _pending.push_back(entry); }

    // The start of a pass: applies the queued removals (first occurrence
    // each) and drops destroyed items.
    void ApplyRemovals() {
        for (const Entry& gone : _pending) {
            auto it = std::find(_items.begin(), _items.end(), gone);
            if (it != _items.end()) _items.erase(it);
        }
        _pending.clear();
        _items.erase(std::remove_if(_items.begin(), _items.end(), [](const Entry& e) { return e.IsGone(); }),
                     _items.end());
    }

    // Calls every item registered when the pass began. An item that throws
    // is logged and the pass goes on, so one faulty item cannot starve the
    // ones after it.
    void CallAll() {
        const std::size_t count = _items.size();
        for (std::size_t i = 0; i < count && i < _items.size(); ++i) {
            const Entry entry = _items[i];  // a copy: the call may append and reallocate
            if (entry.IsGone()) continue;
            try {
                entry.Call();
            } catch (const std::exception& e) {
                Engine::Log::Exception(e);
            } catch (...) {
                Engine::Log::Exception("unknown exception in a tick");
            }
        }
    }

    void RunPass() {
        ApplyRemovals();
        CallAll();
    }

    bool Contains(const Entry& entry) const {
        return std::find(_items.begin(), _items.end(), entry) != _items.end();
    }
    std::size_t Count() const { return _items.size(); }
    void Clear() {
        _items.clear();
        _pending.clear();
    }

private:
    std::vector<Entry> _items;    // in the order added
    std::vector<Entry> _pending;  // removals for the next pass
};

}  // namespace QEL::Core::Callbacks
