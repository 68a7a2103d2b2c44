#pragma once

// The monthly-returns window on the demo database, as its tests drive it.

#include "output/stampante.h"
#include "platform/ambiente/ambiente.h"
#include "platform/ini/ini.h"
#include "returns/monthly/qvstdm10.h"
#include "returns/parametri_anno.h"
#include "shell/globali.h"
#include "support/ambiente_prova.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

inline void PrintTo(const QString& testo, std::ostream* os) {
  *os << '"' << testo.toStdString() << '"';
}

namespace prova_finestra {

namespace mb = platform::mb;
using returns::monthly::QVSTDM10;

// The general codes of a year: institute 0001, head of institute 000123, withholding 0002, sender
// 000456.
inline const QString kGenerali = QStringLiteral("0001      000123    0002      000456    ");
inline const QString kOrdinari = QStringLiteral("1234567890ABCD12345CA00000000000001FT01PT02");
inline const QString k770 = QStringLiteral("0001       0005       0009       0010       0011       ") +
                            QStringLiteral("0000       0000       0000       0000       0000       ") +
                            QStringLiteral("0000       0000       0000       80185250588") +
                            QStringLiteral("00000000000") + QStringLiteral("1");

class ProvaFinestra : public support::TestConAmbiente {
 protected:
  void SetUp() override {
    platform::ini::writeString(prova.localIni(), output::Sezione_Scelta_Stampante, output::Chiave_Stampante,
                               output::Sezione_Stampante(host().printer().current()));
  }

  QString file() { return shell::File_Ini_Condiviso(ambiente()); }
  QString leggi(const QString& sezione, const QString& chiave) {
    return platform::ini::readString(file(), sezione, chiave, QStringLiteral("<assente>"));
  }
  void scrivi(const QString& sezione, const QString& chiave, const QString& valore) {
    platform::ini::writeString(file(), sezione, chiave, valore);
  }
  // The keys the parameters dialog writes for a year (general codes and the 770 codes).
  void scriviParametri(int anno, const QString& generali = kGenerali) {
    scrivi(returns::Sezione_Dm10(anno), returns::Chiave_Parametri, generali);
    scrivi(returns::Sezione_Dm10(anno), returns::Chiave_Comp_Ordin, kOrdinari);
    scrivi(returns::Sezione_Dm10(anno), returns::Chiave_Path_Files, QStringLiteral("C:\\EXPORT\\"));
    scrivi(returns::Sezione_770(anno), returns::Chiave_Codici_770, k770);
  }

  // The parameters dialog of the tests: records the years asked and, when `scrive` is set, writes
  // the year's parameters as the dialog's "&Ok" would.
  returns::monthly::Mostra_ParDm10 dialogo() {
    return [this](int anno, int modo, returns::Parametri_Form&) {
      anniDialogo << anno;
      modiDialogo << modo;
      if (!scriveDialogo.isEmpty()) {
        scriviParametri(anno, scriveDialogo);
        return true;
      }
      return false;
    };
  }

  // Opens the window as its menu entry does.
  QVSTDM10& apri() {
    auto form = std::make_unique<QVSTDM10>(ambiente(), dialogo());
    QVSTDM10& f = *form;
    host().showForm(std::move(form));
    return f;
  }
  QVSTDM10& apriConParametri(int anno = 2024) {
    scriviParametri(anno);
    return apri();
  }

  void impostaGiorno(const QDate& giorno) {
    ambiente().impostaOrologio([giorno] { return QDateTime(giorno, QTime(9, 0)); });
  }

  static QStringList voci(const platform::ComboBox& lista) {
    QStringList v;
    for (int i = 0; i < lista.listCount(); ++i) v << lista.list(i);
    return v;
  }

  QList<int> anniDialogo;
  QList<int> modiDialogo;
  QString scriveDialogo;
};

}  // namespace prova_finestra
