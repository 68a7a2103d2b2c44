/*
 * Keeps the items and the chosen index of combo and list boxes, with separate paths for what code
 * does and what the person does. The person's calls first take the focus and change nothing when
 * that fails; calls from code leave the focus alone. moveListIndex changes the choice without a
 * Click, and its callers add fireClick where one is due. The listIndexChanged hook then lets an
 * editable combo box copy the chosen item's text, while typed text goes the other way through
 * storeText and drops a choice it no longer matches.
 */
#include "platform/forms/lists.h"

#include "platform/forms/form.h"
#include "platform/forms/keys.h"
#include "platform/forms/typing.h"

#include <algorithm>
#include <numeric>

namespace platform {

namespace {

// Strictly "before": texts that differ only in letter case are equal, as the standard sorting
// algorithms need. The comparison goes by character code, not by language rules, so "È" comes
// after "Z".
bool textBefore(const QString& a, const QString& b) {
  return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

}  // namespace

ListControl::ListControl(Form& form, ControlKind kind, const ControlSpec& spec) : Control(form, kind, spec) {
  setHighlightsFocus(true);
}

// Index -1 gives "" instead of an error, which the combo box relies on when nothing is chosen.
QString ListControl::list(int i) const {
  return i >= 0 && i < listCount() ? items_[static_cast<size_t>(i)].text : QString();
}

void ListControl::checkIndex(int i) const {
  if (i < 0 || i >= listCount())
    throw Errore(platform::codici::IndiceProprietaNonValido,
                 QStringLiteral("L'elemento %1 non esiste nell'elenco %2 (%3 elementi)")
                     .arg(i)
                     .arg(displayName())
                     .arg(listCount()));
}

void ListControl::setList(int i, const QString& text) {
  checkIndex(i);
  items_[static_cast<size_t>(i)].text = text;
  notify(Property::Items);
  // The chosen item has a new text though its index is the same, so an editable combo box must
  // copy it again.
  if (i == listIndex_) listIndexChanged();
}

long ListControl::itemData(int i) const {
  checkIndex(i);
  return items_[static_cast<size_t>(i)].data;
}

void ListControl::setItemData(int i, long data) {
  checkIndex(i);
  items_[static_cast<size_t>(i)].data = data;
}

int ListControl::addItem(const QString& text, int at) {
  int position = listCount();
  if (sorted_) {
    // The position after the last equal text, so equal items stay in the order they were added:
    // "bari" added to "Bari", "Roma" goes to index 1. The binary search needs the items to be in
    // textBefore order already.
    const auto it =
        std::upper_bound(items_.begin(), items_.end(), text,
                         [](const QString& t, const Item& item) { return textBefore(t, item.text); });
    position = static_cast<int>(it - items_.begin());
  } else if (at >= 0) {
    // A position equal to the count is valid and means the end.
    if (at > listCount())
      throw Errore(platform::codici::ArgomentoNonValido, QStringLiteral("Posizione %1 non valida per l'elenco %2 (%3 elementi)")
                                           .arg(at)
                                           .arg(displayName())
                                           .arg(listCount()));
    position = at;
  }
  items_.insert(items_.begin() + position, Item{text, 0, false});
  // The same item stays chosen under its new number: with index 2 chosen, an insertion at 1 makes
  // it 3. An index of -1 is below any position and stays.
  if (listIndex_ >= position) ++listIndex_;
  notify(Property::Items);
  return position;
}

void ListControl::removeItem(int i) {
  checkIndex(i);
  items_.erase(items_.begin() + i);
  notify(Property::Items);
  if (listIndex_ == i) {
    // Removing the chosen item leaves none chosen, and no Click fires.
    moveListIndex(-1);
  } else if (listIndex_ > i) {
    // Same item, new number: with index 3 chosen, removing item 1 makes it 2. The choice itself
    // has not changed, so listIndexChanged is not called.
    --listIndex_;
    notify(Property::ListIndex);
  }
}

void ListControl::clear() {
  items_.clear();
  // Reset before the first notification, so that a renderer reading the list then finds no index
  // into items that are gone.
  listIndex_ = -1;
  notify(Property::Items);
  notify(Property::ListIndex);
  listIndexChanged();
}

// Turning sorting off leaves the items in their present order; turning it on sorts them at once,
// and addItem then keeps to that order.
void ListControl::setSorted(bool on) {
  if (on == sorted_) return;
  sorted_ = on;
  if (!on) return;
  const int chosen = listIndex_;
  // Positions are sorted instead of items, so that the chosen item can be followed to its new
  // place. "Roma", "Bari", "Como" with item 0 chosen give the order 1, 2, 0, and the chosen index
  // becomes 2.
  std::vector<int> order(items_.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
    return textBefore(items_[static_cast<size_t>(a)].text, items_[static_cast<size_t>(b)].text);
  });
  std::vector<Item> sortedItems;
  for (size_t i = 0; i < order.size(); ++i) {
    // The whole item is copied, so its number and selected flag travel with the text.
    sortedItems.push_back(items_[static_cast<size_t>(order[i])]);
    if (order[i] == chosen) listIndex_ = static_cast<int>(i);
  }
  items_ = std::move(sortedItems);
  notify(Property::Items);
  notify(Property::ListIndex);
}

// Does not check the index: callers pass -1 or one already checked. The index is stored first, so
// that the renderer and the hook both read the new choice.
void ListControl::moveListIndex(int i) {
  listIndex_ = i;
  notify(Property::ListIndex);
  listIndexChanged();
}

void ListControl::setListIndex(int index) {
  if (index < -1 || index >= listCount())
    throw Errore(platform::codici::ValoreProprietaNonValido,
                 QStringLiteral("ListIndex %1 non valido per l'elenco %2 (%3 elementi)")
                     .arg(index)
                     .arg(displayName())
                     .arg(listCount()));
  // Setting the index it already has fires no Click, unlike the person's choose().
  if (index == listIndex_) return;
  moveListIndex(index);
  fireClick();
}

// Letter case counts here, though it does not for sorting.
int ListControl::findItem(const QString& text) const {
  for (int i = 0; i < listCount(); ++i)
    if (items_[static_cast<size_t>(i)].text == text) return i;
  return -1;
}

bool ListControl::choose(int i) {
  checkIndex(i);
  if (!takeFocusForAction()) return false;
  moveListIndex(i);
  fireClick();
  return true;
}

// When no item matches, the focus is not touched either. The call reaches the overridden
// choose(int), so a multiple-selection list toggles the item.
bool ListControl::choose(const QString& text) {
  const int i = findItem(text);
  return i >= 0 && choose(i);
}

bool ListControl::dblClickItem(int i) {
  return choose(i) && dblClick();
}

ComboBox::ComboBox(ControlKey, Form& form, const ControlSpec& spec)
    : ListControl(form, ControlKind::ComboBox, spec) {}

// The box starts with the chosen item's text, or "" when none is chosen.
void ComboBox::setEditable(bool on) {
  editable_ = on;
  text_ = list(listIndex_);
}

QString ComboBox::text() const {
  return editable_ ? text_ : list(listIndex_);
}

void ComboBox::listIndexChanged() {
  // Choosing no item leaves the typed text of an editable box as it is.
  if (editable_ && listIndex_ >= 0 && text_ != list(listIndex_)) {
    // The renderer is told, but Change does not fire: choosing an item is not typing.
    text_ = list(listIndex_);
    notify(Property::Text);
  }
}

void ComboBox::storeText(const QString& text) {
  // The choice goes before the text is stored, so a Change handler already sees ListIndex -1. It
  // goes even when the new text equals another item; only the chosen item's own text keeps it.
  if (listIndex_ >= 0 && text != list(listIndex_)) moveListIndex(-1);
  if (text == text_) return;
  text_ = text;
  notify(Property::Text);
  fireChange();
}

void ComboBox::setText(const QString& text) {
  if (editable_) {
    storeText(text);
  } else {
    // A text not in the list gives -1, which setListIndex accepts as no choice; Click fires if an
    // item was chosen before.
    setListIndex(findItem(text));
  }
}

bool ComboBox::typeKey(QChar character) {
  if (!editable_ || !takeFocusForAction()) return false;
  const int code = keys::keyAsciiOf(character);
  const int kept = pressKey(code);
  if (kept == 0) return false;
  // No length limit, a single line and no selection to replace. An unchanged code keeps the
  // original character, because the code page may have turned it into "?".
  const auto result =
      typing::typed(text_, kept == code ? character : keys::characterOf(kept), 0, false, false);
  if (!result) return false;
  storeText(*result);
  return true;
}

bool ComboBox::type(const QString& keys) {
  bool all = true;
  // typeKey stands first so that the keys after a refused one are still tried.
  for (const QChar character : keys) all = typeKey(character) && all;
  return all;
}

bool ComboBox::edit(const QString& text) {
  if (!editable_ || !takeFocusForAction()) return false;
  storeText(text);
  return true;
}

ListBox::ListBox(ControlKey, Form& form, const ControlSpec& spec)
    : ListControl(form, ControlKind::ListBox, spec) {}

void ListBox::setMultiSelect(bool on) {
  if (on == multiSelect_) return;
  multiSelect_ = on;
  // Flags from the earlier mode would be stale, so both directions clear them; the chosen index
  // stays.
  for (Item& item : items_) item.selected = false;
  notify(Property::Selection);
}

bool ListBox::selected(int i) const {
  checkIndex(i);
  return multiSelect_ ? items_[static_cast<size_t>(i)].selected : i == listIndex_;
}

void ListBox::setSelected(int i, bool on) {
  checkIndex(i);
  if (!multiSelect_) {
    if (on) {
      setListIndex(i);
    } else if (i == listIndex_) {
      setListIndex(-1);
    }
    return;
  }
  Item& item = items_[static_cast<size_t>(i)];
  if (item.selected == on) return;
  // Unlike a click by the person, this leaves ListIndex where it was.
  item.selected = on;
  notify(Property::Selection);
  fireClick();
}

int ListBox::selectedCount() const {
  if (!multiSelect_) return listIndex_ >= 0 ? 1 : 0;
  return static_cast<int>(
      std::count_if(items_.begin(), items_.end(), [](const Item& item) { return item.selected; }));
}

bool ListBox::choose(int i) {
  if (!multiSelect_) return ListControl::choose(i);
  checkIndex(i);
  if (!takeFocusForAction()) return false;
  Item& item = items_[static_cast<size_t>(i)];
  // Clicking item 2 twice selects and then deselects it; ListIndex is 2 after both, and Click
  // fires each time.
  item.selected = !item.selected;
  notify(Property::Selection);
  if (listIndex_ != i) {
    listIndex_ = i;
    notify(Property::ListIndex);
  }
  fireClick();
  return true;
}

}  // namespace platform
