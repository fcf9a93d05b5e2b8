#pragma once

#include <QString>

#include <memory>
#include <typeinfo>
#include <utility>

// Which presentation: its place in the window's list, which is also the
// order of the designed start buttons. A presentation added later takes the
// next number; nothing else counts them.
// A presentation's place in the window's list of presentations: the list
// gives it (Lesson), and its order is the order of the start buttons.
enum class PresentationId : int {};

constexpr std::size_t indexOf(PresentationId p) { return std::size_t(p); }

// A presentation's state as a value of its own type: copied, compared and
// put back without the holder knowing which presentation it belongs to.
class PresentationState
{
public:
    PresentationState() = default;
    template <typename T> explicit PresentationState(T value) : held_(std::make_unique<Held<T>>(std::move(value))) {}
    PresentationState(const PresentationState &other) : held_(other.held_ ? other.held_->copy() : nullptr) {}
    PresentationState(PresentationState &&) noexcept = default;
    PresentationState &operator=(const PresentationState &other)
    {
        if (this != &other)
            held_ = other.held_ ? other.held_->copy() : nullptr;
        return *this;
    }
    PresentationState &operator=(PresentationState &&) noexcept = default;

    // The value when it is a T, else null.
    template <typename T> const T *get() const
    {
        const auto *held = dynamic_cast<const Held<T> *>(held_.get());
        return held ? &held->value : nullptr;
    }

    bool operator==(const PresentationState &other) const
    {
        if (!held_ || !other.held_)
            return !held_ && !other.held_;
        return held_->equals(*other.held_);
    }

private:
    struct Base
    {
        virtual ~Base() = default;
        virtual std::unique_ptr<Base> copy() const = 0;
        virtual bool equals(const Base &other) const = 0;
    };
    template <typename T> struct Held final : Base
    {
        explicit Held(T v) : value(std::move(v)) {}
        std::unique_ptr<Base> copy() const override { return std::make_unique<Held>(value); }
        bool equals(const Base &other) const override
        {
            const auto *same = dynamic_cast<const Held *>(&other);
            return same && same->value == value;
        }
        T value;
    };
    std::unique_ptr<Base> held_;
};

// One of the window's presentations: started by its button, stepped by its
// timer or its "Krok dál". The lesson, the step history, the keys, the menu
// and the window know presentations only through this.
class Presentation
{
public:
    virtual ~Presentation() = default;

    // Its place in the list that holds it; 0 until it is listed.
    PresentationId id() const { return id_; }
    void setId(PresentationId id) { id_ = id; }
    // Its name in the language spoken now, as on its start button.
    virtual QString name() const = 0;
    // What its start and step buttons do, for screen readers.
    virtual QString startDescription() const = 0;
    virtual QString stepDescription() const = 0;

    // Its start button and one step, from its timer or its "Krok dál".
    virtual void start() = 0;
    virtual void step() = 0;
    // Whether its last step ended it: no step follows until it starts again.
    virtual bool finished() const = 0;

    // Everything its next steps depend on.
    virtual PresentationState snapshot() const = 0;
    virtual void restoreSnapshot(const PresentationState &s) = 0;

    // The flowchart block and listing line it shows lit now (0: none).
    virtual int litBlock() const = 0;
    virtual int litLine() const = 0;
    // Draws again what its last step drew, with the contrast option as it
    // is now; nothing before its first step.
    virtual void redraw() = 0;

private:
    PresentationId id_{};
};

// A presentation whose state is a value of its own type Self::State, which
// Self's state() gives and restore() puts back: the snapshot is that value.
template <typename Self> class PresentationOf : public Presentation
{
public:
    PresentationState snapshot() const override { return PresentationState(self().state()); }
    void restoreSnapshot(const PresentationState &s) override
    {
        if (const auto *state = s.get<typename Self::State>())
            static_cast<Self &>(*this).restore(*state);
    }

private:
    const Self &self() const { return static_cast<const Self &>(*this); }
};
