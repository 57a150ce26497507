/*
 * Gives a line edit a validator that accepts text only when numberText reports it in range, and
 * shows a tooltip below the box whenever Qt rejects an edit.
 */
#include "number_box.h"

#include "editor_text.h"

#include <QLineEdit>
#include <QToolTip>
#include <QValidator>

namespace mapdrafter {

namespace {

class SixteenBitNumbers : public QValidator {
public:
    using QValidator::QValidator;
    // There is no Intermediate state, so an out-of-range edit is refused at once.
    State validate(QString& input, int&) const override { return numberText(input).inRange ? Acceptable : Invalid; }
};

} // namespace

void limitToSixteenBits(QLineEdit* box)
{
    box->setValidator(new SixteenBitNumbers(box));
    QObject::connect(box, &QLineEdit::inputRejected, box, [box] {
        QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), "Numbers from -32768 to 32767", box);
    });
}

} // namespace mapdrafter
