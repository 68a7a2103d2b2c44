#include "platform/ambiente/ambiente.h"

#include "platform/ini/ini.h"

#include <QDir>

namespace platform {

Ambiente::Ambiente(Host& host, Cartelle cartelle)
    : host_(host),
      cartelle_(std::move(cartelle)),
      connessione_(std::make_unique<db::Connessione>()),
      percorsi_([this](QChar unita) {
        const QString chiave = QStringLiteral("Unita_") + unita.toUpper();
        const QString cartella =
            ini::readString(cartelle_.localIni, QStringLiteral("AMBIENTE"), chiave, QString());
        if (!cartella.isEmpty()) return cartella;
        return QDir(cartelle_.userDataDir).filePath(QString(unita.toUpper()));
      }) {}

Ambiente::~Ambiente() {
  // Module state may hold recordsets: release it before the connection goes.
  stati_.clear();
}

}  // namespace platform
