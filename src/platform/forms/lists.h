#pragma once

#include "platform/forms/control.h"

#include <cstddef>
#include <vector>

namespace platform {

// The items of a combo or list box: texts with a number each (ItemData) and, for a list with
// multiple selection, a selected flag. ListIndex is -1 when nothing is chosen.
class ListControl : public Control {
 public:
  int listCount() const { return static_cast<int>(items_.size()); }
  // The text of item i; "" outside the list.
  QString list(int i) const;
  // The text of item i (0 <= i < listCount()) where the list keeps it, without a copy: for a caller
  // that walks every item again and again. Valid until the items change.
  const QString& itemText(int i) const { return items_[static_cast<std::size_t>(i)].text; }
  // Error 381 outside the list.
  void setList(int i, const QString& text);
  long itemData(int i) const;
  void setItemData(int i, long data);
  // Adds an item at the end, or before item `at`; a sorted list puts it in text order (letter case
  // aside) and ignores `at`. Gives the index of the new item.
  int addItem(const QString& text, int at = -1);
  void removeItem(int i);
  void clear();
  // Keeps the items in ascending text order, letter case aside.
  bool sorted() const { return sorted_; }
  void setSorted(bool on);
  // Shown in a fixed-pitch font, so that items made of fixed-width columns line up; set it before
  // the form is shown.
  bool fixedPitch() const { return fixedPitch_; }
  void setFixedPitch(bool on) { fixedPitch_ = on; }

  int listIndex() const { return listIndex_; }
  // Code: Click fires when the index changes. Error 380 outside -1..count-1.
  void setListIndex(int index);
  // The index of the first item with exactly this text, or -1.
  int findItem(const QString& text) const;

  // The person picks item i (a click on it; for a multiple-selection list, a click toggles it);
  // Click fires even when it was already chosen.
  virtual bool choose(int i);
  // The person picks the first item with this text; false when there is none.
  bool choose(const QString& text);
  // The person double-clicks item i: the click, then DblClick.
  bool dblClickItem(int i);

 protected:
  ListControl(Form& form, ControlKind kind, const ControlSpec& spec);

  struct Item {
    QString text;
    long data = 0;
    bool selected = false;
  };
  // Error 381 outside the list.
  void checkIndex(int i) const;
  // Chooses item i (or none) and tells the renderer; no event.
  void moveListIndex(int i);
  // The chosen item changed; a combo box takes its text.
  virtual void listIndexChanged() {}

  std::vector<Item> items_;
  int listIndex_ = -1;
  bool sorted_ = false;
  bool fixedPitch_ = false;
};

// A drop-down list. An editable one also takes typed text, which chooses no item.
class ComboBox : public ListControl {
 public:
  ComboBox(ControlKey, Form& form, const ControlSpec& spec);

  bool editable() const { return editable_; }
  void setEditable(bool on);
  // The text shown: the chosen item's, or what was typed into an editable box.
  QString text() const;
  // Code: an editable box takes the text (Change fires when it differs) and chooses no item; a
  // drop-down list chooses the item with that text, or nothing.
  void setText(const QString& text);

  // The person types into an editable box (KeyPress, then the kept character at the end) or
  // replaces its text. False for a drop-down list.
  bool typeKey(QChar character);
  bool type(const QString& keys);
  bool edit(const QString& text);

 protected:
  void listIndexChanged() override;

 private:
  void storeText(const QString& text);
  bool editable_ = false;
  QString text_;
};

class ListBox : public ListControl {
 public:
  ListBox(ControlKey, Form& form, const ControlSpec& spec);

  // Multiple selection: a click toggles an item; ListIndex is the item last clicked.
  bool multiSelect() const { return multiSelect_; }
  void setMultiSelect(bool on);
  // Whether item i is selected (for a single selection: whether it is the chosen one). Error 381
  // outside the list.
  bool selected(int i) const;
  // Code: Click fires when the flag changes.
  void setSelected(int i, bool on);
  int selectedCount() const;

  bool choose(int i) override;
  using ListControl::choose;

 private:
  bool multiSelect_ = false;
};

}  // namespace platform
