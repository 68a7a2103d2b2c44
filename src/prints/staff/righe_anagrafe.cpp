/*
 * Turns a list of numeric field codes into the personal-data cells of a print row.
 * RigaDiStampa_da_Anagrafe walks the codes, valoreAnagrafe gets the text for each from the current
 * Dip row, and the result is laid out and appended to Riga with the separator Br. Columns that
 * hold ids go through comune, frazione or another lookup, which share one Decodifiche for the
 * whole row. Failures are caught field by field, so one bad column doesn't stop the rest.
 */
#include "prints/staff/righe_anagrafe.h"

#include "output/formatta.h"
#include "platform/db/connessione.h"
#include "prints/staff/decodifiche_anagrafe.h"
#include "prints/staff/qvdistdi.h"
#include "prints/staff/righe_comuni.h"
#include "shell/messaggi.h"

namespace prints::staff {

namespace {

using platform::Errore;

const QString kDellaSub = QStringLiteral(" della Sub RigaDiStampa_da_Anagrafe");
const QString kRipresaAnagrafe = QStringLiteral(".L'elaboraz.ne riprende dal campo successivo:");

// tp picks which part of the municipality comes back: codes 7 and 8 read the same id column, one
// with Comune_Nome and the other with Comune_Provincia.
QString comune(QVDISTDI& f, Decodifiche& d, const char* colonna, int tp) {
  QString descr;
  Leggi_Id_Comune(d, f.Dip.text(QString::fromLatin1(colonna)), tp, descr,
                  f.Dip.text(QStringLiteral("fs_dip_cogn")));
  return descr;
}

QString frazione(Decodifiche& d, const platform::db::Recordset& dip, const char* colonna) {
  const QString nome = QString::fromLatin1(colonna);
  QString descr;
  // A null id skips the lookup and leaves descr empty, so the cell prints blank without an error
  // message.
  if (!dip.isNull(nome)) Leggi_Id_Frazioni(d, dip.text(nome), descr);
  return descr;
}

// The same code also selects the width in Lunghezze_Area_1, so a renumbered case needs its width
// moved too. Exceptions are left to the caller, which reports them with the code.
QString valoreAnagrafe(QVDISTDI& f, Decodifiche& d, int codice) {
  const platform::db::Recordset& dip = f.Dip;
  auto testo = [&dip](const char* colonna) { return dip.text(QString::fromLatin1(colonna)); };
  switch (codice) {
    case 0: return QString::number(f.PrRiga);
    case 1: return testo("fs_dip_id");
    case 2: return testo("fs_dip_npsf_dpt");
    case 3: return testo("fs_dip_cogn");
    case 4: return testo("fs_dip_nome");
    case 5: return testo("fs_dip_sex");
    case 6: return testo("fs_dip_cod_fisc");
    case 7: return comune(f, d, "fs_dip_cnasc_id", Comune_Nome);
    case 8: return comune(f, d, "fs_dip_cnasc_id", Comune_Provincia);
    case 9: return detail::Data_Testo(dip, QStringLiteral("fd_dip_dnasc"));
    case 10: {
      QString descr;
      // Both the status code and the sex are read here, so a failure on either column blanks this
      // cell.
      Leggi_Stato_Civile(testo("fs_dip_st_civ"), testo("fs_dip_sex"), descr);
      return descr;
    }
    case 11: return comune(f, d, "fs_dip_res_comune", Comune_Nome);
    case 12: return comune(f, d, "fs_dip_res_comune", Comune_Provincia);
    case 13: return testo("fs_dip_res_cap");
    case 14: return frazione(d, dip, "fs_dip_res_fraz");
    case 15: return testo("fs_dip_res_via");
    case 16: return testo("fs_dip_res_tel");
    case 17: return comune(f, d, "fs_dip_rec_comune", Comune_Nome);
    case 18: return comune(f, d, "fs_dip_rec_comune", Comune_Provincia);
    case 19: return testo("fs_dip_rec_cap");
    case 20: return frazione(d, dip, "fs_dip_rec_fraz");
    case 21: return testo("fs_dip_rec_via");
    case 22: return testo("fs_dip_rec_tel");
    case 23:
      // Only an exact "A" gives ATA; any other text, a lowercase "a" or an empty one included,
      // gives Doc.
      return testo("fs_dip_doc_ata") == QLatin1String("A") ? QStringLiteral("ATA") : QStringLiteral("Doc");
    case 24: {
      QString descr;
      if (!dip.isNull(QStringLiteral("fs_dip_usl"))) Leggi_Id_Asl(d, testo("fs_dip_usl"), descr);
      return descr;
    }
    case 25: return testo("fs_dip_cod_st");
    case 26: return testo("fs_dip_email");
    default: return QString();  // the free columns L1 to L5 and the codes without a field
  }
}

}  // namespace

void RigaDiStampa_da_Anagrafe(QVDISTDI& form, QString& Riga) {
  platform::Ambiente& env = form.ambiente();
  Decodifiche d = Decodifiche_Di(form);
  for (const int codice : detail::Codici_Di(form.Arrays.Campi_In_Stampa[Area_Anagrafico])) {
    // Code 0, the row number PrRiga, is the only right-aligned cell of this area.
    const int tipo = codice == 0 ? output::Tipi_FormattaStringa::Testo_Destra
                                 : output::Tipi_FormattaStringa::Testo_Sinistra;
    QString v;
    // Reading and layout have separate try blocks so that a failed read still reaches the layout
    // with an empty v. With codes 3, 4, 5 and a failure on 4, the row still gets three cells and
    // the fifth code stays under its heading.
    try {
      v = valoreAnagrafe(form, d, codice);
    } catch (const std::exception& e) {
      v.clear();
      detail::Mostra_Errore_Campo(env, shell::Str(codice), kDellaSub, kRipresaAnagrafe, e);
    }
    try {
      const int w = detail::Larghezza(form.Lunghezze.Lunghezze_Area_1, codice);
      // The cell and its separator are built before the append, so an exception here leaves Riga
      // as it was, with no partial cell.
      Riga += output::FormattaStringa(env, v, tipo, w) + form.Br;
    } catch (const std::exception& e) {
      detail::Mostra_Errore_Campo(env, shell::Str(codice), kDellaSub, kRipresaAnagrafe, e);
    }
  }
}

}  // namespace prints::staff
