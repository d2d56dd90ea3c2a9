#pragma once
// A tween of one value read and written through a getter and a setter.
#include <functional>
#include <utility>

#include "engine/tween/TweenValue.h"
#include "engine/tween/Tweener.h"

namespace engine::tween {

template <class T>
class ValueTweener final : public Tweener {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    /// A tween from the getter's value (read at the start) to `endValue`.
    ValueTweener(Getter getter, Setter setter, T endValue, float duration)
        : Tweener(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(endValue) {}

    /// From the end value (an offset when relative) to the current value, shown at once.
    void MakeFrom() override {
        if (started_ || from_) return;
        const T current = getter_();
        start_ = relative_ ? detail::Add(current, end_) : end_;
        end_ = current;
        from_ = true;
        setter_(start_);
    }

protected:
    void Startup() override {
        if (!from_) {
            start_ = getter_();
            if (relative_) end_ = detail::Add(start_, end_);
        }
        change_ = detail::Sub(end_, start_);
    }

    void Render(double e, int loop, bool) override {
        if (loop == 0) {
            setter_(detail::Lerp(start_, end_, static_cast<float>(e)));
            return;
        }
        const T shift = detail::Mul(change_, static_cast<float>(loop));
        setter_(detail::Lerp(detail::Add(start_, shift), detail::Add(end_, shift), static_cast<float>(e)));
    }

private:
    Getter getter_;
    Setter setter_;
    T start_{};
    T end_{};
    T change_{};
    bool from_ = false;
};

}  // namespace engine::tween
