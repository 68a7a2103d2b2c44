/*
 * Builds the key part of the DMA records in two forms: as one fixed-width text and as numbered
 * fields written to the two model tables. Corsa_DMA supplies the run's parameters, the month and
 * the institute's codes, and tells the person when a field fails. The text form goes on past a
 * failed field with blanks, whereas the table forms stop at the first write that fails and return
 * false.
 */
#include "returns/dma/chiavi_dma.h"

#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "returns/dma/tabelle_modello.h"
#include "returns/letture_invii.h"
#include "returns/monthly/formatta_770.h"
#include "returns/monthly/qualifiche_inpdap.h"
#include "shell/messaggi.h"

#include <functional>

namespace returns::dma {

// The parameters arrive by value and are moved into p_, so later code must read p_ and not the
// emptied argument.
Corsa_DMA::Corsa_DMA(platform::Ambiente& ambiente, Parametri_DMA parametri)
    : ambiente_(ambiente), p_(std::move(parametri)), memoria_(ambiente) {}

// The index counts from 0: 0 gives "01" and 11 gives "12".
QString Corsa_DMA::Mese() const {
  return QString::number(p_.Mese_Indice + 1).rightJustified(2, QLatin1Char('0'));
}

QString Corsa_DMA::Cf_Istituto() {
  QString cf;
  Leggi_Id_Scuola_Istituto(ambiente_, p_.Istituto, cf, 2);
  return cf;
}

QString Corsa_DMA::Inpdap_Istituto() {
  QString codice;
  monthly::Leggi_Parametri_Stipendi(ambiente_, p_.Istituto, codice, 2);
  return codice;
}

// The pointer form of dynamic_cast gives null instead of throwing, so an exception of another kind
// is still told, with Errore_Interno as its number and what() as its text.
void Corsa_DMA::Errore_Campo(long contatore, const QString& nomeSub, const std::exception& e) const {
  const auto* errore = dynamic_cast<const platform::Errore*>(&e);
  const long numero = errore != nullptr ? errore->numero() : shell::Errore_Interno;
  const QString descrizione = errore != nullptr ? errore->descrizione() : QString::fromUtf8(e.what());
  ambiente_.host().messageBox(QStringLiteral("Si è verificato un errore sul campo ") + shell::Str(contatore) +
                                  QStringLiteral(" della Sub ") + nomeSub +
                                  QStringLiteral(".L'elaboraz.ne riprende dal campo successivo:") +
                                  shell::ACapo + shell::Str(numero) + QLatin1Char('-') + descrizione,
                              platform::mb::Critical);
}

// The word ERRORE is a reader's answer, not a value; without this it would end up in the record as
// if it were a code.
QString Valore_Letto(const QString& letto) {
  return letto == QLatin1String("ERRORE") ? QString() : letto;
}

namespace {

// Works on a copy of the id, because the reader is handed a modifiable string and cod_dip is
// const.
QString cfDipendente(Corsa_DMA& corsa, const QString& cod_dip) {
  QString id = cod_dip;
  QString cf;
  Leggi_Id_Dipendente(corsa.ambiente(), id, cf, 1);
  return Valore_Letto(cf);
}

// 7 becomes "0007"; 17 becomes "00017" and then "0017". Above 9999 only the last four digits would
// remain.
QString quattroCifreChiave(int n) {
  return (QStringLiteral("000") + QString::number(n)).right(4);
}

}  // namespace

// The eleven widths add up to 89 characters, whatever fails on the way. Fields 5, 9 and 11 stay
// blank, and field 10 is filled for a "C" record only.
void Prepara_Record_Parte_Pos_DMA(Corsa_DMA& corsa, const QString& Tp_Rec, const QString& cod_dip, int Progr,
                                  QString& Rdma) {
  const QString nome = QStringLiteral("Prepara_Record_Parte_Pos_DMA");
  Rdma.clear();
  const bool c = Tp_Rec == QLatin1String("C");
  struct Campo {
    int larghezza;
    const char* tipo;
  };
  static const Campo campi[11] = {{1, "AN"},  {11, "CF"}, {5, "AN"}, {8, "NU"},  {7, "AN"}, {11, "CF"},
                                  {11, "CF"}, {5, "AN"},  {7, "AN"}, {16, "CF"}, {7, "AN"}};
  for (int i = 0; i < 11; ++i) {
    QString valore;
    QString tipo = QString::fromLatin1(campi[i].tipo);
    // i counts from 0, so 9 is field 10, which is blank outside "C" and is then formatted as plain
    // text.
    if (i == 9 && !c) tipo = QStringLiteral("AN");
    try {
      switch (i + 1) {
        case 1: valore = Tp_Rec; break;
        case 2:
        case 7: valore = corsa.Cf_Istituto(); break;
        case 3:
        case 8: valore = corsa.Inpdap_Istituto(); break;
        case 4: valore = QString::number(Progr); break;
        case 6: valore = corsa.parametri().Cf_Dicast; break;
        case 10:
          if (c) valore = cfDipendente(corsa, cod_dip);
          break;
        default: break;
      }
    } catch (const std::exception& e) {
      corsa.Errore_Campo(i + 1, nome, e);
      valore.clear();
    }
    // A local copy goes to the formatter; the padding below uses the table's width, so a change
    // made there cannot shift later fields.
    int larghezza = campi[i].larghezza;
    int decimali = 0;
    QString continua;
    QString formattato =
        monthly::Formatta_770(corsa.ambiente().host(), valore, tipo, larghezza, decimali, continua);
    // The part keeps its width whatever the formatter made of a value.
    Rdma += formattato.leftJustified(campi[i].larghezza, QLatin1Char(' '), true);
  }
}

namespace {

// Writes one key field; false when the write failed (told).
bool scriviChiave(Corsa_DMA& corsa, const QString& nome, int n, const std::function<void(QString&)>& scrivi,
                  QString valore) {
  // An empty value is not written and counts as success, so whatever the table holds in that field
  // stays.
  if (valore.isEmpty()) return true;
  try {
    scrivi(valore);
    return true;
  } catch (const std::exception& e) {
    corsa.Errore_Campo(n, nome, e);
    return false;
  }
}

}  // namespace

// The same five values both locate the row and fill its fields 0001 to 0005.
bool Scrive_Record_Chiavi_DMA_Voved(Corsa_DMA& corsa, const QString& D_Sc, const QString& D_Anno,
                                    const QString& D_Mese, const QString& D_Key2, const QString& D_StId,
                                    const QString& D_Grup, const QString& D_CamId) {
  const QString nome = QStringLiteral("Scrive_Record_Chiavi_DMA_Voved");
  const QString valori[5] = {D_Sc, D_Anno, D_Mese, Key1_Dma, D_Key2};
  for (int n = 1; n <= 5; ++n) {
    const QString campo = quattroCifreChiave(n);
    const auto scrivi = [&](QString& v) {
      int inserito = 0;
      Scrivi_Campo_Tb_sti_st_mod_t(corsa.ambiente(), inserito, D_Sc, D_Anno, D_Mese, D_Key2, D_StId, D_Grup,
                                   D_CamId, campo, v);
    };
    if (!scriviChiave(corsa, nome, n, scrivi, valori[n - 1])) return false;
  }
  return true;
}

// Fields 6 to 16 repeat fields 1 to 11 of the text form, moved on by the five keys: the employee's
// code is 10 there and 15 here. Change both together. The values are worked out before
// scriviChiave, so an exception while reading them reaches the caller instead of giving false.
bool Scrive_Record_Chiavi_Dip_Voved(Corsa_DMA& corsa, int D_Prg, const QString& D_Di, const QString& D_Sc,
                                    const QString& D_Anno, const QString& D_Mese, const QString& D_Key2,
                                    const QString& D_StId, const QString& D_Grup, const QString& D_CamId) {
  const QString nome = QStringLiteral("Scrive_Record_Chiavi_Dip_Voved");
  for (int n = 1; n <= 17; ++n) {
    QString valore;
    switch (n) {
      case 1: valore = D_Sc; break;
      case 2: valore = D_Anno; break;
      case 3: valore = D_Mese; break;
      case 4: valore = Key1_Dma; break;
      case 5: valore = D_Key2; break;
      case 6: valore = QStringLiteral("C"); break;
      case 7:
      case 12: valore = corsa.Cf_Istituto(); break;
      case 8:
      case 13: valore = corsa.Inpdap_Istituto(); break;
      case 9: valore = QString::number(D_Prg); break;
      case 11: valore = corsa.parametri().Cf_Dicast; break;
      case 15: valore = cfDipendente(corsa, D_Di); break;
      case 17: valore = QStringLiteral("A"); break;
      default: break;  // 10, 14 and 16 stand empty in the record
    }
    const QString campo = quattroCifreChiave(n);
    // Field 17 goes to section 9999, the others to the caller's section.
    const QString sezione = n == 17 ? QStringLiteral("9999") : D_CamId;
    const auto scrivi = [&](QString& v) {
      int inserito = 0;
      Scrivi_Campo_Tb_sti_st_mod_dma(corsa.ambiente(), inserito, D_Di, D_Sc, D_Anno, D_Mese, D_Key2, D_StId,
                                     D_Grup, sezione, campo, v);
    };
    if (!scriviChiave(corsa, nome, n, scrivi, valore)) return false;
  }
  return true;
}

}  // namespace returns::dma
