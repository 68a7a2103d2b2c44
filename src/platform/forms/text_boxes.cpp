/*
 * Turns typed keys, pasted text and text set by code into the contents of plain and masked date
 * fields. A key goes from typeKey through pressKey to the field's applyKey, which builds the new
 * text or refuses it; edit skips pressKey. These paths and setText end in store, which notifies
 * the renderer and fires Change when the text differs. Before that they settle the selection, the
 * caret and whose text it is, so that a Change handler finds them up to date. DateBox also
 * remembers whether the person typed the date, since only then is it checked on leaving and
 * tidied.
 */
#include "platform/forms/text_boxes.h"

#include "platform/forms/form.h"
#include "platform/forms/form_observer.h"
#include "platform/forms/keys.h"
#include "platform/forms/typing.h"
#include "platform/text/italian.h"

#include <QDate>

namespace platform {

namespace {

// ASCII digits only; QChar's own isDigit would also accept those of other scripts.
bool isDigit(QChar c) {
  return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isSlashPlace(int position) {
  return position == 2 || position == 5;
}

// Checks the shape only: "99/99/2024" fits, and so does the blank mask.
bool fitsDateMask(const QString& text) {
  if (text.size() != DateBox::kMask.size()) return false;
  for (int i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (isSlashPlace(i) ? c != QLatin1Char('/') : !(isDigit(c) || c == QLatin1Char(' '))) return false;
  }
  return true;
}

// The number of a place group of a partial date, its blanks read as 0.
int partNumber(const QString& text, int from, int count) {
  QString digits = text.mid(from, count);
  digits.replace(QLatin1Char(' '), QLatin1Char('0'));
  return digits.toInt();
}

}  // namespace

TextField::TextField(Form& form, ControlKind kind, const ControlSpec& spec, QString text)
    : Control(form, kind, spec), text_(std::move(text)) {
  setHighlightsFocus(true);
}

// The text stays as it is; the flag makes the next accepted key replace it. In a date field the
// caret also returns to the first place.
void TextField::selectAll() {
  allSelected_ = true;
  caretHome();
  if (FormObserver* observer = form().observer()) observer->textSelected(*this);
}

bool TextField::typeKey(QChar character) {
  if (!takeFocusForAction()) return false;
  const int code = keys::keyAsciiOf(character);
  const int kept = pressKey(code);
  if (kept == 0) return false;
  // When KeyPress keeps the code, the original character is used, since one outside the code page
  // has the code of "?". A changed code is turned back into its character.
  return applyKey(kept == code ? character : keys::characterOf(kept));
}

bool TextField::type(const QString& keys) {
  bool all = true;
  // typeKey stands first so that a refusal does not stop the rest: "1a2" in an empty date field
  // gives "12/  /    " and false.
  for (const QChar character : keys) all = typeKey(character) && all;
  return all;
}

// Settles whether the text counts as proposed. The caller does this before store, as a Change
// handler may ask isProposed().
void TextField::programSets() {
  // Its own LostFocus tidies what stands there: the text stays the person's, or the window's.
  if (form().leaving() == this) return;
  // A text put in the box while it has the focus answers what the person does there (a code picked
  // from a list): it is the person's. Only its own GotFocus still proposes one (a year to start from).
  if (hasFocus() && form().arriving() != this) {
    personTypes();
    return;
  }
  proposed_ = true;
}

void TextField::store(const QString& text) {
  // An equal text ends here, so a Change handler that sets the same text again does not start
  // another round.
  if (text == text_) return;
  text_ = text;
  notify(Property::Text);
  fireChange();
}

TextBox::TextBox(ControlKey, Form& form, const ControlSpec& spec)
    : TextField(form, ControlKind::TextBox, spec, QString()) {}

void TextBox::setText(const QString& text) {
  allSelected_ = false;
  programSets();
  store(text);
}

void TextBox::setMaxLength(int length) {
  // A negative length means no limit, like 0. A longer text already in the box is not cut.
  const int value = std::max(length, 0);
  if (value == maxLength_) return;
  maxLength_ = value;
  notify(Property::MaxLength);
}

void TextBox::setLocked(bool locked) {
  if (locked == locked_) return;
  locked_ = locked;
  notify(Property::Locked);
}

bool TextBox::edit(const QString& text) {
  // The focus is taken before the lock is looked at, so a locked box still gets it.
  if (!takeFocusForAction() || locked_) return false;
  allSelected_ = false;
  personTypes();
  store(maxLength_ > 0 ? text.left(maxLength_) : text);
  return true;
}

bool TextBox::applyKey(QChar character) {
  // The key has already been through pressKey here: a locked box gets its KeyPress, and only the
  // text is held.
  if (locked_) return false;
  const auto result = typing::typed(text_, character, maxLength_, multiLine_, allSelected_);
  // A key that is not taken leaves the selection standing.
  if (!result) return false;
  allSelected_ = false;
  personTypes();
  store(*result);
  return true;
}

// The text starts as the blank mask, and setText, edit and applyKey keep it ten characters long
// with the slashes in place; applyKey relies on this when it writes by position.
DateBox::DateBox(ControlKey, Form& form, const ControlSpec& spec)
    : TextField(form, ControlKind::DateBox, spec, kEmptyText) {}

void DateBox::setText(const QString& text) {
  const QString value = text.isEmpty() ? kEmptyText : text;
  // Checked before anything changes, so a refused text leaves the field as it was.
  if (!fitsDateMask(value))
    throw Errore(platform::codici::ValoreProprietaNonValido,
                 QStringLiteral("Il testo \"%1\" non corrisponde alla maschera %2 di %3")
                     .arg(text, kMask, displayName()));
  allSelected_ = false;
  caret_ = 0;
  // A date set by code is not checked when the focus leaves, even if it names no real day.
  typed_ = false;
  programSets();
  store(value);
}

bool DateBox::isPossibleDate(const QString& text, bool partial) {
  if (text.isEmpty() || text == kEmptyText || text == kNoDate) return true;
  if (!partial) return platform::text::parseEnteredDate(text).has_value();
  // The shape comes first, so that partNumber meets only digits and blanks.
  if (!fitsDateMask(text)) return false;
  const int day = partNumber(text, 0, 2);
  const int month = partNumber(text, 3, 2);
  const int year = partNumber(text, 6, 4);
  if (day > 31 || month > 12) return false;
  // With the day or the month open there is no calendar day to check, and the ranges above are
  // enough.
  if (day == 0 || month == 0) return true;
  // Without a year, 29 February may still be.
  return QDate(year > 0 ? year : 2000, month, day).isValid();
}

QString DateBox::maskedText(const QString& text) {
  // A text in the mask's shape is returned without asking whether the day exists.
  if (text.isEmpty() || fitsDateMask(text)) return text.isEmpty() ? kEmptyText : text;
  const std::optional<QDate> date = platform::text::parseEnteredDate(text);
  return date ? platform::text::formatDate(*date) : kEmptyText;
}

void DateBox::tidyTypedDate() {
  if (!typed_ || partialDate_ || !checksOnLeave_ || isEmpty() || text_ == kNoDate) return;
  const std::optional<QDate> date = platform::text::parseEnteredDate(text_);
  // Goes through store, so Change fires again if the text differs. A text that cannot be read as a
  // date stays as typed.
  if (date) store(platform::text::formatDate(*date));
}

bool DateBox::edit(const QString& text) {
  if (!takeFocusForAction()) return false;
  QString value;
  if (text.isEmpty()) {
    value = kEmptyText;
  } else if (fitsDateMask(text)) {
    value = text;
  } else {
    // Digits and blanks without the slashes, as when pasting "15032024".
    if (text.size() > 8) return false;
    for (const QChar c : text)
      if (!isDigit(c) && c != QLatin1Char(' ')) return false;
    // Padded to eight places, so a short text leaves the last ones blank: "1503" becomes "15/03/
    // ".
    const QString places = text.leftJustified(8, QLatin1Char(' '));
    value = places.left(2) + QLatin1Char('/') + places.mid(2, 2) + QLatin1Char('/') + places.mid(4);
  }
  allSelected_ = false;
  caret_ = 0;
  typed_ = true;
  personTypes();
  store(value);
  return true;
}

bool DateBox::applyKey(QChar character) {
  // Works on a copy, so a refused key leaves the text alone. With everything selected the key
  // starts from the blank mask.
  QString value = allSelected_ ? kEmptyText : text_;
  if (allSelected_) caret_ = 0;
  const int end = static_cast<int>(kMask.size());
  if (character.unicode() == keys::Backspace) {
    // Steps back over the slash first: from caret 3 the place blanked is 1, and the caret stays
    // there.
    if (caret_ > 0 && isSlashPlace(caret_ - 1)) --caret_;
    if (caret_ > 0) value[--caret_] = QLatin1Char(' ');
  } else if (character == QLatin1Char('/')) {
    // Past the next slash; right after one (typed over or skipped) the caret stays.
    if (caret_ <= 3) {
      caret_ = 3;
    } else if (caret_ <= 6) {
      caret_ = 6;
    } else {
      return false;
    }
  } else if (isDigit(character)) {
    if (caret_ < end && isSlashPlace(caret_)) ++caret_;
    // All places are filled: a further digit is refused, not written over the last one.
    if (caret_ >= end) return false;
    value[caret_++] = character;
    // Skips the slash at once, so the next digit lands in the next group: after "12" the caret is
    // at 3.
    if (caret_ < end && isSlashPlace(caret_)) ++caret_;
  } else {
    return false;
  }
  allSelected_ = false;
  typed_ = true;
  personTypes();
  store(value);
  return true;
}

}  // namespace platform
