#pragma once

#include "platform/forms/control.h"

namespace platform {

// Typing, shared by the text fields. A text box keeps no caret: typed characters go at the end,
// or replace the whole text when the form selected it (as its GotFocus handlers do); the date
// field fills its places from a caret of its own.
class TextField : public Control {
 public:
  const QString& text() const { return text_; }
  // Code: Change fires when the text differs.
  virtual void setText(const QString& text) = 0;
  // Selects the whole text, so that what the person types next replaces it.
  void selectAll();
  bool isAllSelected() const { return allSelected_; }
  // Whether the text stands as the window proposed it: the one it had when the form was created
  // or loaded, or the last one the program put there since, and the person has not typed or pasted
  // in the box after that. What the program puts in the box while it has the focus answers what the
  // person does there (a code picked from a list) and is the person's, but for its own GotFocus,
  // which still proposes; what its own LostFocus puts there changes nothing of this. A box left so
  // is checked when the job starts, not as it is left (see Form::moveFocus).
  bool isProposed() const { return proposed_; }

  // The person types one character: KeyPress with its code, then the kept character goes into the
  // text (backspace, QChar(8), deletes the last one). False when the key was refused or the field
  // took nothing.
  bool typeKey(QChar character);
  // The person types each character of `keys` in turn.
  bool type(const QString& keys);
  // The person replaces the whole text (as by pasting over a selection): no KeyPress.
  virtual bool edit(const QString& text) = 0;

 protected:
  TextField(Form& form, ControlKind kind, const ControlSpec& spec, QString text);
  // Stores a new text and fires Change when it differs.
  void store(const QString& text);
  // The program puts a text in the box, or the person does.
  void programSets();
  void personTypes() { proposed_ = false; }
  // Puts a kept key into the text (backspace is QChar(8)); false when the field took nothing.
  virtual bool applyKey(QChar character) = 0;
  // Getting the focus puts the caret back at the start.
  virtual void caretHome() {}

  QString text_;
  bool allSelected_ = false;

 private:
  friend class Form;
  bool proposed_ = true;
};

class TextBox : public TextField {
 public:
  TextBox(ControlKey, Form& form, const ControlSpec& spec);

  void setText(const QString& text) override;
  // The most characters a person can enter (0: no limit); code may store more.
  int maxLength() const { return maxLength_; }
  void setMaxLength(int length);
  // A locked box refuses the person's edits, not the program's.
  bool locked() const { return locked_; }
  void setLocked(bool locked);
  // Lines are separated by CR LF in the text.
  bool multiLine() const { return multiLine_; }
  void setMultiLine(bool on) { multiLine_ = on; }
  // Shown in a fixed-pitch font without wrapping, so that columns of text line up; set it before
  // the form is shown.
  bool fixedPitch() const { return fixedPitch_; }
  void setFixedPitch(bool on) { fixedPitch_ = on; }
  // A password box shows a mask character for each one typed; set it before the form is shown.
  bool passwordMode() const { return passwordMode_; }
  void setPasswordMode(bool on) { passwordMode_ = on; }

  bool edit(const QString& text) override;

 protected:
  bool applyKey(QChar character) override;

 private:
  int maxLength_ = 0;
  bool locked_ = false;
  bool multiLine_ = false;
  bool fixedPitch_ = false;
  bool passwordMode_ = false;
};

// The masked date field "99/99/9999": each digit place is a digit or a blank, the slashes fixed;
// empty it reads "  /  /    ".
//
// A date the person typed must name a real day before the focus may leave the field: the form
// then says "Data non valida" and the focus stays; a real day is then shown as "dd/mm/yyyy". An
// empty field and "00/00/0000" (no date) always pass, and so does any text the program put there (a
// date read from the database is never refused).
class DateBox : public TextField {
 public:
  static inline const QString kMask = QStringLiteral("99/99/9999");
  static inline const QString kEmptyText = QStringLiteral("  /  /    ");
  static inline const QString kNoDate = QStringLiteral("00/00/0000");
  static inline const QString kInvalidMessage = QStringLiteral("Data non valida");

  DateBox(ControlKey, Form& form, const ControlSpec& spec);

  // Code: "" empties the field; any other text must fit the mask, else error 380.
  void setText(const QString& text) override;
  bool isEmpty() const { return text_ == kEmptyText; }

  // A field for part of a date (a bound of a birth date): a blank place counts as 0, and a day,
  // month or year at 0 is left open ("  /05/1960"); the parts given must still fit together.
  bool acceptsPartialDate() const { return partialDate_; }
  void setAcceptsPartialDate(bool on) { partialDate_ = on; }
  // Whether `text` may stand as a date: empty, "00/00/0000" or a real day, read as typed (blanks
  // around day, month and year, a two-digit year); with `partial`, a part of one.
  static bool isPossibleDate(const QString& text, bool partial = false);
  // Whether the person may leave the field with its text: false only for an impossible date the
  // person typed.
  bool mayLeave() const { return !checksOnLeave_ || !typed_ || isPossibleDate(text_, partialDate_); }
  // Off for a field whose form reads the date itself when the focus leaves it, with its own message.
  void setChecksOnLeave(bool on) { checksOnLeave_ = on; }

  // The text a date kept elsewhere (a settings file) shows in the field: as it stands when it fits
  // the mask, "dd/mm/yyyy" when it names a day written otherwise ("1/2/2024"), else the empty field.
  static QString maskedText(const QString& text);

  // The person replaces the whole text: the mask takes the digits and blanks in order, slashes
  // where they belong are skipped; a text with any other character is refused.
  bool edit(const QString& text) override;

 protected:
  // Digits fill the places from the caret on, "/" moves past the slash ahead, 8 blanks the place
  // before the caret; anything else is refused, as the mask does. The caret starts at the first
  // place when the field gets the focus or its text is set.
  bool applyKey(QChar character) override;
  void caretHome() override { caret_ = 0; }

 private:
  friend class Form;
  // Once the person may leave the field, a date they typed is shown whole as "dd/mm/yyyy"
  // ("1 /2 /24  " becomes "01/02/2024"), so that the form reads and prints it so. A part of a date,
  // and a field whose form reads the date itself, keep the text as typed.
  void tidyTypedDate();

  int caret_ = 0;
  bool typed_ = false;
  bool partialDate_ = false;
  bool checksOnLeave_ = true;
};

}  // namespace platform
