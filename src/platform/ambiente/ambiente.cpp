#include "platform/ambiente/ambiente.h"

#include "platform/forms/long_work.h"
#include "platform/ini/ini.h"

#include <QDir>

#include <mutex>
#include <typeindex>
#include <unordered_map>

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
      }) {
  // Another workstation holds the database past the wait: the person chooses to wait again or to
  // give up the work under way, which then ends as a failure.
  // The box is titled as the work's other boxes are.
  connessione_->setLockHandler([this] {
    return host_.messageBox(db::databaseInUseText(), mb::RetryCancel | mb::Exclamation, host_.workTitle()) ==
           mb::Retry;
  });
  // Meanwhile the windows repaint, and the work's "Interrompi" ends the wait as a give-up at the
  // box does.
  connessione_->setWaitHandler([this] {
    host_.doEvents();
    return !long_work::stopRequested(host_);
  });
}

Ambiente::~Ambiente() {
  // Module state may hold recordsets: release it before the connection goes.
  distruggiStati();
}

std::size_t Ambiente::slotDelTipo(const std::type_info& tipo) {
  // Once per type (and per copy of its code): a type named again gets the slot it already has.
  static std::mutex guardia;
  static std::unordered_map<std::type_index, std::size_t> slot;
  const std::lock_guard<std::mutex> chiusa(guardia);
  return slot.try_emplace(std::type_index(tipo), slot.size()).first->second;
}

void* Ambiente::creaStato(std::size_t indice, void* (*crea)(), void (*distruggi)(void*)) {
  if (indice >= stati_.size()) stati_.resize(indice + 1, nullptr);
  creati_.reserve(creati_.size() + 1);
  // A state whose making fails leaves its slot empty, to be made at the next use.
  void* oggetto = crea();
  creati_.push_back({indice, oggetto, distruggi});
  stati_[indice] = oggetto;
  return oggetto;
}

void Ambiente::distruggiStati() {
  while (!creati_.empty()) {
    const Stato_Creato ultimo = creati_.back();
    creati_.pop_back();
    stati_[ultimo.indice] = nullptr;
    ultimo.distruggi(ultimo.oggetto);
  }
  stati_.clear();
}

}  // namespace platform
