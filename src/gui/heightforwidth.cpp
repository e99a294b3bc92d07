#include "heightforwidth.h"

#include <QEvent>
#include <QLayout>
#include <QTimer>
#include <QWidget>

namespace {

class Keeper : public QObject
{
public:
    explicit Keeper(QWidget *watched) : QObject(watched), widget(watched) { widget->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        // After the event: a widget resized while its own resize is handled leaves its layout
        // at the old size.
        if ((type == QEvent::Resize || type == QEvent::LayoutRequest || type == QEvent::Show) && !pending) {
            pending = true;
            QTimer::singleShot(0, this, &Keeper::fit);
        }
        return false;
    }

private:
    void fit()
    {
        pending = false;
        if (QLayout *layout = widget->layout()) {
            const int needed = layout->totalHeightForWidth(widget->width());
            if (needed > 0 && needed != widget->minimumHeight())
                widget->setMinimumHeight(needed);
        }
    }

    QWidget *widget;
    bool pending = false;
};

} // namespace

namespace HeightForWidth {

void keep(QWidget *widget)
{
    new Keeper(widget);
}

} // namespace HeightForWidth
