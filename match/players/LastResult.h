#pragma once
// The last argument and result of a pure function of one value: a call with
// the same argument, bit for bit, gives the kept result instead of working it
// out again. Bits, not ==: -0 and 0 can give different results. Nothing else
// invalidates it, so the function must depend on its argument alone.
#include <cstring>
#include <type_traits>

namespace TARN::Player {

template <typename In, typename Out>
class LastResult {
    static_assert(std::is_trivially_copyable_v<In>);

public:
    template <typename F>
    const Out& Of(const In& argument, F&& function) {
        if (!_set || std::memcmp(&argument, &_argument, sizeof(In)) != 0) {
            _argument = argument;
            _result = function(argument);
            _set = true;
        }
        return _result;
    }

private:
    In _argument{};
    Out _result{};
    bool _set = false;
};

}  // namespace TARN::Player
