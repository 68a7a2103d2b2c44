#include "prints/students/sostituzione.h"

#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "prints/students/qvalstal.h"
#include "shell/messaggi.h"

#include <QDate>

#include <functional>

namespace prints::students {

namespace {

const QString kNomeSub = QStringLiteral("Sostituisci_Campi");

// The column of each field number that takes the value as it is.
QString colonnaSemplice(int id) {
  static const char* const colonne[] = {"fs_sit_flg_ass", "fs_sit_flg_gs",  "fs_sit_flg_me",
                                        "fs_sit_flg_dme", "fs_sit_pre_scu", "fs_sit_post_scu",
                                        "fs_sit_gruppo",  "fs_sit_mtra1_id"};
  if (id >= 1 && id <= 8) return QString::fromLatin1(colonne[id - 1]);
  if (id >= 9 && id <= 16) return QStringLiteral("fs_sit_att") + QString::number(id - 8);
  if (id == 19) return QStringLiteral("fs_sit_ft_id");
  return QString();
}

// The weekly hours after the timetable option: a whole number, or nothing when none is given.
QVariant oreSettimanali(const QString& testo) {
  const QString ore = testo.trimmed();
  if (ore.isEmpty()) return QVariant();
  bool ok = false;
  const int valore = ore.toInt(&ok);
  if (!ok) throw platform::Errore(platform::codici::TipoNonCorrispondente);
  return valore;
}

// "dd/mm/yyyy" as the date it names; a text that names no date is refused rather than stored.
QDate dataInizio(const QString& testo) {
  const QDate data = QDate::fromString(
      testo.mid(6, 4) + QLatin1Char('-') + testo.mid(3, 2) + QLatin1Char('-') + testo.mid(0, 2), Qt::ISODate);
  if (!data.isValid()) throw platform::Errore(platform::codici::TipoNonCorrispondente);
  return data;
}

}  // namespace

void Sostituisci_Campi(QVALSTAL& f, const QString& Vlc, int id) {
  platform::db::Recordset& sit = f.Sit;
  const auto passo = [&f](const std::function<void()>& azione) {
    try {
      azione();
      return true;
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(f.ambiente(), kNomeSub, e);
      return false;
    }
  };
  if (!sit.isOpen()) {
    // Nothing to write into: said once rather than for each step.
    shell::Mostra_Errore_Sub(f.ambiente(), kNomeSub, platform::Errore(platform::codici::OggettoNonAperto));
    return;
  }

  passo([&] {
    const QString colonna = colonnaSemplice(id);
    if (!colonna.isEmpty()) {
      sit.setValue(colonna, Vlc);
    } else if (id == 17) {
      sit.setValue(QStringLiteral("fs_sit_ose_id"), Vlc.left(3));
      sit.setValue(QStringLiteral("fi_sit_ore_set"), oreSettimanali(Vlc.mid(3)));
    } else if (id == 18) {
      sit.setValue(QStringLiteral("fd_sit_dt_in_fr"), dataInizio(Vlc));
    }
  });
  if (!passo([&] { sit.update(); })) {
    // What the host refused is not kept half-written in the row set.
    passo([&] { sit.cancelUpdate(); });
  }
  passo([&] { sit.close(); });
}

}  // namespace prints::students
