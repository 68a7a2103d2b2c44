// The probe: prints one program's accessibility tree, one object a line:
// depth, role, state letters, x, y, width, height, name, text (tab-separated, escaped).
#include "e2e/accessibility.h"

#include <atspi/atspi.h>

#include <cstdio>
#include <string>

namespace e2e {

namespace {

// Enough for a preview page; a password box never gets here.
constexpr int kMaxText = 40000;

// Keeps one object on one line with a fixed number of tab-separated fields. Backslashes are
// doubled so that a real backslash followed by "n" differs from an escaped line break; carriage
// returns are dropped. Null, as from a failed read, gives an empty field.
std::string escaped(const char* text) {
  std::string out;
  if (text == nullptr) return out;
  for (const char* c = text; *c != '\0'; ++c) {
    switch (*c) {
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': break;
      default: out += *c;
    }
  }
  return out;
}

// Takes ownership of the text: it is copied first, then freed, and a null is fine for both steps.
std::string take(gchar* text) {
  std::string out = escaped(text);
  g_free(text);
  return out;
}

// Writes a node before its children, so depth alone is enough to rebuild the nesting. The node
// stays owned by the caller. The error is cleared after each call because GLib expects it to be
// null at the start of the next; a property that fails leaves its field empty or zero and the walk
// goes on.
void print(AtspiAccessible* node, int depth) {
  GError* error = nullptr;
  const std::string role = take(atspi_accessible_get_role_name(node, &error));
  g_clear_error(&error);
  const std::string name = take(atspi_accessible_get_name(node, &error));
  g_clear_error(&error);

  // The letters come in a fixed order: a ticked box that is showing, visible and enabled gives
  // "SVEC".
  std::string states;
  if (AtspiStateSet* set = atspi_accessible_get_state_set(node)) {
    if (atspi_state_set_contains(set, ATSPI_STATE_SHOWING)) states += 'S';
    if (atspi_state_set_contains(set, ATSPI_STATE_VISIBLE)) states += 'V';
    if (atspi_state_set_contains(set, ATSPI_STATE_ENABLED)) states += 'E';
    if (atspi_state_set_contains(set, ATSPI_STATE_CHECKED)) states += 'C';
    if (atspi_state_set_contains(set, ATSPI_STATE_FOCUSED)) states += 'F';
    g_object_unref(set);
  }

  int x = 0, y = 0, w = 0, h = 0;
  if (AtspiComponent* component = atspi_accessible_get_component_iface(node)) {
    if (AtspiRect* r = atspi_component_get_extents(component, ATSPI_COORD_TYPE_SCREEN, &error)) {
      x = r->x, y = r->y, w = r->width, h = r->height;
      g_free(r);
    }
    g_clear_error(&error);
    g_object_unref(component);
  }

  std::string text;
  // For other roles the last field stays empty.
  if (role == "text") {
    if (AtspiText* iface = atspi_accessible_get_text_iface(node)) {
      const int count = atspi_text_get_character_count(iface, &error);
      g_clear_error(&error);
      // A text of 50000 characters is read from 0 to 40000; a count of zero or below reads
      // nothing.
      if (count > 0) text = take(atspi_text_get_text(iface, 0, count < kMaxText ? count : kMaxText, &error));
      g_clear_error(&error);
      g_object_unref(iface);
    }
  }

  std::printf("%d\t%s\t%s\t%d\t%d\t%d\t%d\t%s\t%s\n", depth, role.c_str(), states.c_str(), x, y, w, h,
              name.c_str(), text.c_str());

  const int children = atspi_accessible_get_child_count(node, &error);
  g_clear_error(&error);
  for (int i = 0; i < children; ++i) {
    AtspiAccessible* child = atspi_accessible_get_child_at_index(node, i, &error);
    g_clear_error(&error);
    // A child may vanish between the count and this call; its siblings are still printed.
    if (child == nullptr) continue;
    print(child, depth + 1);
    g_object_unref(child);
  }
}

}  // namespace

// Gives 0 even when no program has this process id: the output is then simply empty.
int printTree(long pid) {
  if (atspi_init() < 0) {
    std::fprintf(stderr, "the accessibility bus cannot be reached\n");
    return 1;
  }
  AtspiAccessible* desktop = atspi_get_desktop(0);
  GError* error = nullptr;
  const int apps = atspi_accessible_get_child_count(desktop, &error);
  g_clear_error(&error);
  for (int i = 0; i < apps; ++i) {
    AtspiAccessible* app = atspi_accessible_get_child_at_index(desktop, i, &error);
    g_clear_error(&error);
    if (app == nullptr) continue;
    const long appPid = long(atspi_accessible_get_process_id(app, &error));
    g_clear_error(&error);
    // The loop does not stop here, so a process listed more than once prints a tree for each
    // entry.
    if (appPid == pid) print(app, 0);
    g_object_unref(app);
  }
  g_object_unref(desktop);
  std::fflush(stdout);
  return 0;
}

}  // namespace e2e
