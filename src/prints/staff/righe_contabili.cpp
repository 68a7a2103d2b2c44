/*
 * Builds the accounting part of a staff line: for each chosen code it reads a value from the
 * current row of Dip, decodes it where needed, then pads it to its width and appends it to Riga.
 * Reading and formatting fail separately, so a field whose value cannot be read still takes its
 * column. The one error that can end the line early is a column the table does not have, and then
 * only if the user answers No.
 */
#include "prints/staff/righe_contabili.h"

#include "output/formatta.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "prints/staff/decodifiche_contabili.h"
#include "prints/staff/decodifiche_lettura.h"
#include "prints/staff/decodifiche_servizi.h"
#include "prints/staff/qvdistdi.h"
#include "prints/staff/righe_comuni.h"
#include "shell/messaggi.h"

namespace prints::staff {

namespace {

using platform::Errore;
namespace codici = platform::codici;

const QString kSubRigheContabili = QStringLiteral("RigaDiStampa_da_Contabili");
// Payment text for mode 0, for a null mode and for a mode that could not be read, so the three
// print alike.
const QString kQuietanza = QStringLiteral("Quietanza del medesimo");

// The columns of the fields, by code; the free fields 14 to 19 and the codes without a field have none.
const char* colonna(int codice) {
  // The position in the table is the field code. Code 8 has a null entry because its value is put
  // together from three columns before this table is consulted.
  static const char* const colonne[] = {"fs_dip_sosp_retr",  "fs_dip_estr_amm",  "fs_dip_cod_liq",
                                        "fs_dip_com_fis",    "fs_dip_mod_pag",   "fs_dip_banca",
                                        "fs_dip_age_cod_id", "fs_dip_num_c_c",   nullptr,
                                        "fs_dip_uff_liq_id", "fs_dip_cod_inps",  "fs_dip_cod_contr",
                                        "fs_dip_tipo_contr", "fs_dip_qual_assic"};
  if (codice < 0 || codice >= static_cast<int>(std::size(colonne))) return nullptr;
  return colonne[codice];
}

QString modoPagamento(const QString& codice) {
  // The code is compared as a number, so "1" and "01" give the same text. A value other than 0 to
  // 3 is printed as stored.
  const double v = detail::Val(codice);
  if (v == 0) return kQuietanza;
  if (v == 1) return QStringLiteral("Istituto Bancario");
  if (v == 2) return QStringLiteral("Ufficio Postale");
  if (v == 3) return QStringLiteral("Altro");
  return codice;
}

// An IBAN part of two characters; a null part is an empty piece.
QString dueCaratteri(const platform::db::Recordset& dip, const QString& nome) {
  if (dip.isNull(nome)) return QString();
  // The last argument cuts longer text: "I" becomes "I " and "ITA" becomes "IT".
  return dip.text(nome).leftJustified(2, QLatin1Char(' '), true);
}

QString valoreContabile(QVDISTDI& f, Decodifiche& d, int codice) {
  const platform::db::Recordset& dip = f.Dip;
  if (codice == 8) {
    // Read all three first, so that a missing part is reported like a missing column.
    const QString paese = dueCaratteri(dip, QStringLiteral("fs_dip_ib_copa"));
    const QString controllo = dueCaratteri(dip, QStringLiteral("fs_dip_ib_c1"));
    const QString cin = dip.text(QStringLiteral("fs_dip_ib_c2"));
    // Parts "IT", "60" and "X" give "IT-60-X". The hyphens stay even when parts are null.
    return paese + QLatin1Char('-') + controllo + QLatin1Char('-') + cin;
  }
  const char* nome = colonna(codice);
  // A code without a column gives an empty value, which the caller still prints as a blank column
  // of that code's width.
  if (nome == nullptr) return QString();
  const QString col = QString::fromLatin1(nome);
  const QVariant v = dip.value(col);
  // Nulls are settled before the switch, so the lookups below are not called for them.
  if (v.isNull()) return codice == 4 ? kQuietanza : QString();
  const QString testo = dip.text(col);
  QString descr;
  switch (codice) {
    case 0:
      if (testo == QLatin1String("0")) return QStringLiteral("Attivo");
      if (testo == QLatin1String("1")) return QStringLiteral("Sosp.Retrib.");
      if (testo == QLatin1String("2")) return QStringLiteral("Sosp.Totale");
      return testo;
    case 1: Leggi_Si_No(testo, descr); return descr;
    case 2: Leggi_Id_Gruppo_Liq(d, testo, descr); return descr;
    case 4: return modoPagamento(testo);
    case 9: Leggi_Id_Uff_Liquidazione(d, testo, descr); return descr;
    // Codes 3, 5, 6, 7 and 10 to 13 print the column text as it is stored.
    default: return testo;
  }
}

}  // namespace

void RigaDiStampa_da_Contabili(QVDISTDI& form, QString& Riga, int& EscoSn) {
  // Reset once per call, not per field: after a Yes the answer stays 6 unless a later missing
  // column is answered differently.
  EscoSn = 0;
  platform::Ambiente& env = form.ambiente();
  Decodifiche d = Decodifiche_Di(form);
  for (const int codice : detail::Codici_Di(form.Arrays.Campi_In_Stampa[Area_Contabili])) {
    QString v;
    try {
      v = valoreContabile(form, d, codice);
    } catch (const Errore& e) {
      // This number is taken to mean that the column does not exist, which is a question for the
      // user. Other errors are just reported and the line goes on.
      if (e.numero() == codici::ElementoNonTrovato) {
        EscoSn = env.host().messageBox(
            QStringLiteral("Il campo  n.") + shell::Str(codice) +
                QStringLiteral(" richiesto in stampa dalla Sub ") + kSubRigheContabili +
                QStringLiteral(" non è presente sul Data Base. Prosegui con l'elaborazione ?"),
            platform::mb::YesNo, QStringLiteral("Attenzione!"));
        // Riga keeps the fields appended so far and the caller learns of the stop from EscoSn.
        if (EscoSn == platform::mb::No) return;
      } else {
        detail::Mostra_Errore_Campo(env, shell::Str(codice),
                                    QStringLiteral(" della Sub") + kSubRigheContabili,
                                    QStringLiteral(".L'elaboraz.ne riprende dal campo successivo:"), e);
      }
      // Reached after a Yes as well as after a reported error: the field gets its substitute value
      // and the columns after it keep their place.
      v = codice == 4 ? kQuietanza : QString();
    } catch (const std::exception& e) {
      detail::Mostra_Errore_Campo(env, shell::Str(codice), QStringLiteral(" della Sub") + kSubRigheContabili,
                                  QStringLiteral(".L'elaboraz.ne riprende dal campo successivo:"), e);
      v = codice == 4 ? kQuietanza : QString();
    }
    // A code beyond the width table, or a formatter error, is reported and appends nothing for
    // this field.
    try {
      const int w = detail::Larghezza(form.Lunghezze.Lunghezze_Area_4, codice);
      Riga += output::FormattaStringa(env, v, output::Tipi_FormattaStringa::Testo_Sinistra, w) + form.Br;
    } catch (const std::exception& e) {
      detail::Mostra_Errore_Campo(env, shell::Str(codice), QStringLiteral(" della Sub") + kSubRigheContabili,
                                  QStringLiteral(".L'elaboraz.ne riprende dal campo successivo:"), e);
    }
  }
}

}  // namespace prints::staff
