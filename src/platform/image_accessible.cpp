/*
 * Presents the parts of a picture to assistive technology as static text children of the image. Qt
 * asks the installed factory for an interface, and the image's interface hands out one object for
 * each part index. Both kinds call the control's parts function anew for each query, so names,
 * places and lit states follow the picture. A part object holds only the image and its index, and
 * so describes whichever part has that index now.
 */
#include "platform/image_accessible.h"

#include "platform/image_control.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>

#include <optional>

namespace {

class PartAccessible;

// The image: its children are its parts, read afresh each time.
class ImageAccessible : public QAccessibleWidget
{
public:
    explicit ImageAccessible(ImageControl *image) : QAccessibleWidget(image, QAccessible::Graphic) {}

    std::vector<AccessiblePart> parts() const
    {
        auto *image = static_cast<ImageControl *>(widget());
        return image->accessibleParts ? image->accessibleParts() : std::vector<AccessiblePart>{};
    }

    int childCount() const override { return int(parts().size()); }
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // The position comes in screen coordinates, while part rectangles are in the image's own.
        // Where parts overlap, the first in the list wins.
        const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
        const std::vector<AccessiblePart> all = parts();
        for (int k = 0; k < int(all.size()); ++k)
            if (all[size_t(k)].rect.contains(local))
                return child(k);
        return nullptr;
    }

private:
    mutable std::vector<QAccessible::Id> children_;
};

class PartAccessible : public QAccessibleInterface
{
public:
    PartAccessible(QWidget *image, int index) : image_(image), index_(index) {}

    // A part object outlives changes of the list: with 5 parts shrunk to 3, indexes 3 and 4 turn
    // invalid, and become valid again if the list grows back.
    bool isValid() const override { return image_ && part().has_value(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return image_ ? image_->window()->windowHandle() : nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(image_); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        const std::optional<AccessiblePart> p = part();
        if (!p)
            return {};
        if (t == QAccessible::Name)
            return p->name;
        // Being lit is told twice, as this description and as the selected state.
        if (t == QAccessible::Description)
            return p->lit ? QCoreApplication::translate("ImageAccessible", "zvýrazněno") : QString();
        return {};
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        const std::optional<AccessiblePart> p = part();
        if (!p || !image_)
            return {};
        return QRect(image_->mapToGlobal(p->rect.topLeft()), p->rect.size());
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        const std::optional<AccessiblePart> p = part();
        s.invisible = !p || !image_ || !image_->isVisible();
        // A lit part is the one the presentation is at.
        s.selected = p && p->lit;
        s.selectable = true;
        return s;
    }
    int index() const { return index_; }

private:
    std::optional<AccessiblePart> part() const
    {
        if (!image_)
            return std::nullopt;
        // The cast holds because part objects are made only in ImageAccessible::child, from the
        // widget of an interface built on an ImageControl.
        auto *image = static_cast<ImageControl *>(image_.data());
        if (!image->accessibleParts)
            return std::nullopt;
        const std::vector<AccessiblePart> all = image->accessibleParts();
        if (index_ < 0 || index_ >= int(all.size()))
            return std::nullopt;
        return all[size_t(index_)];
    }

    // Turns null when the widget is destroyed, so a part object still held by a client reports
    // itself invalid instead of reaching into a deleted image.
    QPointer<QWidget> image_;
    int index_;
};

QAccessibleInterface *ImageAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // One interface per part, kept for the life of the image, so that a
    // screen reader finds the same object again.
    while (int(children_.size()) <= index) {
        // Fills in every index up to the one asked for, so that a position in children_ is the
        // part's index: asking first for child 3 registers 0 to 3. Ids are stored, not pointers,
        // and looked up at each use.
        auto *part = new PartAccessible(widget(), int(children_.size()));
        children_.push_back(QAccessible::registerAccessibleInterface(part));
    }
    return QAccessible::accessibleInterface(children_[size_t(index)]);
}

int ImageAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // Only objects already handed out by child can be found; for any other the answer is -1.
    for (int k = 0; k < int(children_.size()); ++k)
        if (QAccessible::accessibleInterface(children_[size_t(k)]) == child)
            return k;
    return -1;
}

QAccessibleInterface *imageFactory(const QString &, QObject *object)
{
    // For another kind of object, or an image without a parts function, the null answer lets Qt go
    // on to its other factories.
    if (auto *image = qobject_cast<ImageControl *>(object); image && image->accessibleParts)
        return new ImageAccessible(image);
    return nullptr;
}

} // namespace

void installImageAccessibility()
{
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(imageFactory);
        installed = true;
    }
}
