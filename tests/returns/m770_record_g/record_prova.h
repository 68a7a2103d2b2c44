#pragma once

// The scan's state around the CUD fixture, with the other units' operations replaced by recorders.

#include "cud_prova.h"
#include "returns/m770/scansione_770.h"

#include <QStringList>

namespace prova770 {

class RecordProva : public CudProva {
 protected:
  void SetUp() override {
    CudProva::SetUp();
    s.Cud = cud;
    s.Riga_Chiusura = QString(80, QLatin1Char('-'));
    s.Operazioni.Stampa_Riga = [this](const QString& riga) { stampate << riga; };
    s.Operazioni.Scrive_Record_Temporanei = [this](QString& riga) {
      memorizzati << riga;
      return true;
    };
  }

  // The personal data of part A for `dip`.
  void anagrafica(const QString& dip, const QString& cognome, const QString& codiceFiscale) {
    const auto a = [&](const char* sub, const QString& v) {
      campo(QStringLiteral("0001"), QStringLiteral("0000"), QString::fromLatin1(sub), v, dip);
    };
    a("0016", codiceFiscale);
    a("0014", cognome);
    a("0015", QStringLiteral("MARIO"));
    a("0017", QStringLiteral("M"));
    a("0018", QStringLiteral("15/03/1960"));
    a("0021", QStringLiteral("ROMA"));
    a("0022", QStringLiteral("RM"));
    a("0030", QStringLiteral("1"));
    a("0031", QStringLiteral("ROMA"));
    a("0032", QStringLiteral("RM"));
    a("0033", QStringLiteral("VIA APPIA NUOVA 1234 INTERNO 5"));
    a("0035", QStringLiteral("   "));
  }

  // The record text cut into its 24-character fields.
  static QStringList campi(const QString& riga) {
    QStringList r;
    for (qsizetype i = 0; i < riga.size(); i += 24) r << riga.mid(i, 24);
    return r;
  }
  static QString c(const char* codice, const char* valore) {
    return QString::fromLatin1(codice) + QString::fromUtf8(valore);
  }
  // A value right-aligned in 16.
  static QString n(const char* codice, const char* valore) {
    return QString::fromLatin1(codice) + QString::fromUtf8(valore).rightJustified(16);
  }
  // A value left-aligned in 16.
  static QString t(const char* codice, const char* valore) {
    return QString::fromLatin1(codice) + QString::fromUtf8(valore).leftJustified(16);
  }

  returns::m770::Scansione_770 s;
  QStringList stampate;
  QStringList memorizzati;
};

}  // namespace prova770
