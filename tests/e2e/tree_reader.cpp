// The accessibility tree of the suite, read over the accessibility bus with plain D-Bus calls.
// The calls of one level of the tree go out together and their answers are then collected, so a
// read costs a few round trips per level instead of several per object.
#include "e2e/accessibility.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QStringList>

#include <atspi/atspi.h>

#include <atomic>
#include <functional>
#include <optional>

namespace e2e {

namespace {

// Enough for a preview page; a password box never gets here.
constexpr int kMaxText = 40000;
// A tree larger than this is a runaway (an object that gives itself as its own child).
constexpr std::size_t kMaxObjects = 50000;
// The suite answers once it is back in its event loop; a long run keeps it away that long.
constexpr int kCallTimeoutMs = 30000;

const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");
const QString kRootPath = QStringLiteral("/org/a11y/atspi/accessible/root");

std::atomic<int> connectionCount{0};

// The controls that hold nothing a person could pick: their contents are not asked for.
const QStringList kLeafRoles = {QStringLiteral("push button"), QStringLiteral("label"),
                                QStringLiteral("check box"), QStringLiteral("radio button"),
                                QStringLiteral("password text")};

QString roleName(uint role) {
  gchar* name = atspi_role_get_name(AtspiRole(role));
  QString out = name != nullptr ? QString::fromUtf8(name) : QStringLiteral("unknown");
  g_free(name);
  return out;
}

QString withoutReturns(QString text) {
  return text.remove(QLatin1Char('\r'));
}

// One object as read, with the objects it holds.
struct ReadObject {
  QString bus;
  QString path;
  Node node;
  bool read = false;
  std::vector<std::size_t> children;
};

QDBusMessage callOf(const ReadObject& o, const QString& interface, const QString& method,
                    const QVariantList& args = {}) {
  QDBusMessage m = QDBusMessage::createMethodCall(o.bus, o.path, interface, method);
  if (!args.isEmpty()) m.setArguments(args);
  return m;
}

// The first argument of an answer, or an invalid value when the call failed.
QVariant answer(QDBusPendingCall& call) {
  call.waitForFinished();
  const QDBusMessage reply = call.reply();
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return {};
  return reply.arguments().constFirst();
}

QVariant unwrapped(const QVariant& value) {
  if (value.userType() == qMetaTypeId<QDBusVariant>()) return qvariant_cast<QDBusVariant>(value).variant();
  return value;
}

std::vector<uint> uints(const QVariant& value) {
  std::vector<uint> out;
  if (value.userType() == qMetaTypeId<QDBusArgument>()) {
    const QDBusArgument arg = qvariant_cast<QDBusArgument>(value);
    arg.beginArray();
    while (!arg.atEnd()) {
      uint v = 0;
      arg >> v;
      out.push_back(v);
    }
    arg.endArray();
  } else {
    for (const QVariant& v : value.toList()) out.push_back(v.toUInt());
  }
  return out;
}

bool hasState(const std::vector<uint>& states, AtspiStateType state) {
  const std::size_t word = std::size_t(state) / 32;
  return word < states.size() && ((states[word] >> (uint(state) % 32)) & 1u) != 0;
}

QRect extentsOf(const QVariant& value) {
  if (value.userType() != qMetaTypeId<QDBusArgument>()) return {};
  const QDBusArgument arg = qvariant_cast<QDBusArgument>(value);
  int x = 0, y = 0, w = 0, h = 0;
  arg.beginStructure();
  arg >> x >> y >> w >> h;
  arg.endStructure();
  return QRect(x, y, w, h);
}

std::vector<std::pair<QString, QString>> referencesOf(const QVariant& value) {
  std::vector<std::pair<QString, QString>> out;
  if (value.userType() != qMetaTypeId<QDBusArgument>()) return out;
  const QDBusArgument arg = qvariant_cast<QDBusArgument>(value);
  arg.beginArray();
  while (!arg.atEnd()) {
    QString bus;
    QDBusObjectPath path;
    arg.beginStructure();
    arg >> bus >> path;
    arg.endStructure();
    out.emplace_back(bus, path.path());
  }
  arg.endArray();
  return out;
}

}  // namespace

TreeReader::TreeReader(QString sessionBus)
    : sessionBus_(std::move(sessionBus)),
      connectionName_(QStringLiteral("e2e-accessibility-%1").arg(++connectionCount)) {}

TreeReader::~TreeReader() {
  QDBusConnection::disconnectFromBus(connectionName_ + QStringLiteral("-session"));
  QDBusConnection::disconnectFromBus(connectionName_);
}

bool TreeReader::connect(QString& error) {
  if (connected_) return true;
  QDBusConnection session =
      QDBusConnection::connectToBus(sessionBus_, connectionName_ + QStringLiteral("-session"));
  if (!session.isConnected()) {
    error = QStringLiteral("the session bus cannot be reached: ") + session.lastError().message();
    return false;
  }
  // The session bus starts the accessibility bus when it is first asked for it.
  const QDBusMessage reply = session.call(
      QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                     QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")),
      QDBus::Block, kCallTimeoutMs);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
    error = QStringLiteral("the accessibility bus cannot be found: ") + reply.errorMessage();
    return false;
  }
  QDBusConnection bus =
      QDBusConnection::connectToBus(reply.arguments().constFirst().toString(), connectionName_);
  if (!bus.isConnected()) {
    error = QStringLiteral("the accessibility bus cannot be reached: ") + bus.lastError().message();
    return false;
  }
  connected_ = true;
  return true;
}

QString TreeReader::programOn(long pid) {
  QDBusConnection bus(connectionName_);
  const QDBusMessage names =
      bus.call(QDBusMessage::createMethodCall(
                   QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                   QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ListNames")),
               QDBus::Block, kCallTimeoutMs);
  if (names.type() != QDBusMessage::ReplyMessage || names.arguments().isEmpty()) return {};
  for (const QString& name : names.arguments().constFirst().toStringList()) {
    if (!name.startsWith(QLatin1Char(':'))) continue;
    QDBusMessage ask = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetConnectionUnixProcessID"));
    ask.setArguments({name});
    const QDBusMessage owner = bus.call(ask, QDBus::Block, kCallTimeoutMs);
    if (owner.type() == QDBusMessage::ReplyMessage && !owner.arguments().isEmpty() &&
        long(owner.arguments().constFirst().toUInt()) == pid)
      return name;
  }
  return {};
}

bool TreeReader::read(long pid, Tree& tree, QString& error) {
  tree.nodes_.clear();
  if (!connect(error)) return false;
  if (program_.isEmpty()) program_ = programOn(pid);
  if (program_.isEmpty()) return true;  // not on the bus yet
  QDBusConnection bus(connectionName_);

  std::vector<ReadObject> objects;
  objects.push_back({program_, kRootPath, {}, false, {}});
  std::vector<std::size_t> level{0};
  while (!level.empty() && objects.size() < kMaxObjects) {
    // What every object of the level is. An object keeps its role for as long as it lives, and the
    // program never gives a new object the path of one gone, so a role is asked once.
    struct Asked {
      std::optional<QDBusPendingCall> role;
      QDBusPendingCall name, state;
    };
    std::vector<Asked> asked;
    asked.reserve(level.size());
    for (const std::size_t i : level) {
      const ReadObject& o = objects[i];
      std::optional<QDBusPendingCall> role;
      if (!roles_.contains(o.path))
        role = bus.asyncCall(callOf(o, kAccessible, QStringLiteral("GetRole")), kCallTimeoutMs);
      asked.push_back({std::move(role),
                       bus.asyncCall(callOf(o, QStringLiteral("org.freedesktop.DBus.Properties"),
                                            QStringLiteral("Get"), {kAccessible, QStringLiteral("Name")}),
                                     kCallTimeoutMs),
                       bus.asyncCall(callOf(o, kAccessible, QStringLiteral("GetState")), kCallTimeoutMs)});
    }
    for (std::size_t k = 0; k < level.size(); ++k) {
      ReadObject& o = objects[level[k]];
      Node& n = o.node;
      if (asked[k].role) {
        const QVariant role = answer(*asked[k].role);
        if (role.isValid()) roles_.insert(o.path, roleName(role.toUInt()));
      }
      const QVariant state = answer(asked[k].state);
      o.read = state.isValid() && roles_.contains(o.path);
      n.role = roles_.value(o.path);
      n.name = withoutReturns(unwrapped(answer(asked[k].name)).toString());
      const std::vector<uint> states = uints(state);
      n.showing = hasState(states, ATSPI_STATE_SHOWING);
      n.enabled = hasState(states, ATSPI_STATE_ENABLED);
      n.checked = hasState(states, ATSPI_STATE_CHECKED);
      n.focused = hasState(states, ATSPI_STATE_FOCUSED);
    }

    // Where they lie and what they hold, for what is on the screen, the windows and the program
    // itself (a hidden control has no place a person could see, nor contents; a button, a box or a
    // label no contents), and the text of the editable texts.
    std::vector<std::pair<std::size_t, QDBusPendingCall>> places, contents, texts, keys;
    for (const std::size_t i : level) {
      const ReadObject& o = objects[i];
      if (!o.read) continue;
      if (i == 0 || o.node.showing || isWindowRole(o.node.role)) {
        places.emplace_back(
            i, bus.asyncCall(callOf(o, QStringLiteral("org.a11y.atspi.Component"),
                                    QStringLiteral("GetExtents"), {uint(ATSPI_COORD_TYPE_SCREEN)}),
                             kCallTimeoutMs));
        if (!kLeafRoles.contains(o.node.role))
          contents.emplace_back(
              i, bus.asyncCall(callOf(o, kAccessible, QStringLiteral("GetChildren")), kCallTimeoutMs));
      }
      // The whole text in one call (an end of -1 is the end of the text), cut here; a combo box's
      // text is its current item.
      if (readsKeyBindings_ && o.node.role == QLatin1String("push button"))
        keys.emplace_back(i, bus.asyncCall(callOf(o, QStringLiteral("org.a11y.atspi.Action"),
                                                  QStringLiteral("GetKeyBinding"), {0}),
                                           kCallTimeoutMs));
      if (o.node.role == QLatin1String("text") || o.node.role == QLatin1String("combo box"))
        texts.emplace_back(i, bus.asyncCall(callOf(o, QStringLiteral("org.a11y.atspi.Text"),
                                                   QStringLiteral("GetText"), {0, -1}),
                                            kCallTimeoutMs));
    }
    for (auto& [i, call] : places) objects[i].node.area = extentsOf(answer(call));
    std::vector<std::size_t> next;
    for (auto& [i, call] : contents) {
      for (auto& [childBus, childPath] : referencesOf(answer(call))) {
        if (childPath.isEmpty() || childPath == QLatin1String("/org/a11y/atspi/null")) continue;
        objects[i].children.push_back(objects.size());
        next.push_back(objects.size());
        objects.push_back({childBus, childPath, {}, false, {}});
      }
    }
    for (auto& [i, call] : texts)
      objects[i].node.text = withoutReturns(answer(call).toString().left(kMaxText));
    for (auto& [i, call] : keys) objects[i].node.keyBinding = answer(call).toString();
    level = std::move(next);
  }

  if (!objects[0].read) {
    // The program left the bus, or has not published its tree yet.
    program_.clear();
    roles_.clear();
    return true;
  }
  // The tree in the order a person reads it: each object followed by what it holds.
  const std::function<void(std::size_t, int, int)> place = [&](std::size_t i, int depth, int parent) {
    if (!objects[i].read) return;
    Node n = objects[i].node;
    n.depth = depth;
    n.parent = parent;
    const int at = int(tree.nodes_.size());
    tree.nodes_.push_back(std::move(n));
    for (const std::size_t c : objects[i].children) place(c, depth + 1, at);
  };
  place(0, 0, -1);
  return true;
}

}  // namespace e2e
