/*
 * Lets the user pick which absence fields to print, over which period, and with which absence code
 * and type filters. Loading restores the saved choice, then fills the two lists from the database
 * and places them on the saved filters. OK checks that the choice makes sense and packs period,
 * filters and options into one fixed-width string, which loading later cuts at the same positions.
 * Cancel empties that string. The field list and the period are each handled by a helper object
 * that shares the print arrays or the window's date boxes.
 */
#include "prints/staff/assenze_dlg.h"

#include "platform/ambiente/ambiente.h"
#include "prints/staff/qvdistdi.h"
#include "shell/messaggi.h"

namespace prints::staff {

namespace {

// Codes 0 to 19 are printable fields and 20 to 22 are options, so this last field code is also the
// upper bound used when OK looks for at least one field.
constexpr int kGiorniCalendario = 19;
constexpr int kAssenzePerDipendente = 20;
constexpr int kAssegniRidotti = 21;
constexpr int kSoloLavorativi = 22;

const QString kMessaggioPeriodoAssenze =
    QStringLiteral("La Data Finale deve essere superiore alla data Iniziale");

// Pads or cuts to exactly eight characters, because the selection string is read back by position:
// "A1" becomes "A1" and six blanks, and no filter becomes eight blanks.
QString otto(const QString& filtro) {
  return (filtro + QString(8, QLatin1Char(' '))).left(8);
}

// Chooses the first entry, from entry 1, whose code is the filter; the empty entry when none is.
void scegliVoce(platform::ComboBox& lista, const QString& filtro) {
  // Without this return an entry whose code part is blank would match an empty filter and be
  // chosen instead of entry 0.
  if (filtro.isEmpty()) return;
  for (int i = 1; i < lista.listCount(); ++i)
    if (Codice_Voce_Assenza(lista.list(i)) == filtro) {
      lista.setListIndex(i);
      return;
    }
}

// Entry 0 is the blank "no filter" line, so it gives an empty code just as index -1 (nothing
// chosen) does.
QString codiceScelto(const platform::ComboBox& lista) {
  return lista.listIndex() > 0 ? Codice_Voce_Assenza(lista.list(lista.listIndex())) : QString();
}

}  // namespace

const QStringList& Didascalie_Assenze() {
  // The position in this list is the field code, and the window builds its check boxes from it by
  // index. Moving an entry would put a caption on the wrong field, so a change here has to go with
  // the k constants above and the layout in the header.
  static const QStringList didascalie = {
      QStringLiteral("Data Inizio Assenza"),
      QStringLiteral("Data Fine  Assenza"),
      QStringLiteral("Tipo Assenza"),
      QStringLiteral("GG Assenza 1° Per."),
      QStringLiteral("% Stipendio  1° Per."),
      QStringLiteral("GG Assenza 2° Per."),
      QStringLiteral("% Stipendio  2° Per."),
      QStringLiteral("GG Assenza 3° Per."),
      QStringLiteral("% Stipendio  3° Per."),
      QStringLiteral("Numero Decreto"),
      QStringLiteral("Numero Protocollo"),
      QStringLiteral("Data Protocollo"),
      QStringLiteral("Data Richiesta"),
      QStringLiteral("Invio Ragioneria"),
      QStringLiteral("Incluso Comp.Acc."),
      QStringLiteral("N. Prot. Ragioneria"),
      QStringLiteral("Data Invio Ragion."),
      QStringLiteral("Note su congedo"),
      QStringLiteral("Motivo forzatura"),
      QStringLiteral("GG di Calendario"),
      QStringLiteral("Stampa per dipendente"),
      QStringLiteral("Stampa solo assenze con assegni ridotti"),
      QStringLiteral("Conta solo le giornate lavorative"),
  };
  return didascalie;
}

// The entry "A1 - Malattia - M" gives "A1" and "M - Malattia" gives "M"; an entry without the
// separator is taken whole. The entries built in Leggi_Tipi_Assenza depend on this separator.
QString Codice_Voce_Assenza(const QString& voce) {
  const qsizetype fine = voce.indexOf(QLatin1String(" - "));
  return (fine < 0 ? voce : voce.left(fine)).trimmed();
}

Dialogo_Assenze::Dialogo_Assenze(platform::Ambiente& ambiente, output::Array_Stampa& arrays)
    : Form(ambiente.host(), QStringLiteral("Assenze"), QStringLiteral("Dati in Stampa da Assenze")),
      ambiente_(ambiente),
      arrays_(arrays),
      scelta_(*this, Assenze, arrays, Area_Assenze),
      periodo_(ambiente, *this, Da_Data, A_Data,
               {.messaggioOrdine = kMessaggioPeriodoAssenze, .filtroDa = false}) {
  scelta_.Collega([this](int n) { dopoClic(n); });
  periodo_.Collega();
  CmdOk.onClick = [this] { conferma(); };
  CmdExit.onClick = [this] { annulla(); };
}

void Dialogo_Assenze::onLoad() {
  if (arrays_.Caricamento_In_Corso == 1) return;
  periodo_.Svuota();
  if (scelta_.Carica()) {
    // Raised only while the saved period is put back and the filters are read; onLoad itself
    // returns at once when it finds the flag at 1.
    arrays_.Caricamento_In_Corso = 1;
    const QString& selezione = arrays_.Selezioni_Stampa[Area_Assenze];
    periodo_.Mostra(selezione);
    // Positions of the selection string: 0 to 15 the period, 16 to 23 the absence code, 24 to 31
    // the type, 32 to 34 the three options. A shorter string yields empty filters, since mid past
    // the end gives an empty text.
    Filtro_Codice_Assenza = selezione.mid(16, 8).trimmed();
    Filtro_Tipo_Assenza = selezione.mid(24, 8).trimmed();
    arrays_.Caricamento_In_Corso = 0;
  }
  // Filling the lists puts both back on entry 0, so the saved filters are applied only afterwards.
  // A saved code no longer in the table leaves entry 0 chosen, and the next OK then stores no
  // filter.
  Leggi_Tipi_Assenza();
  scegliVoce(Assenza_Sel, Filtro_Codice_Assenza);
  scegliVoce(Tot_Sel, Filtro_Tipo_Assenza);
}

void Dialogo_Assenze::onQueryUnload(bool& cancel, platform::UnloadMode mode) {
  (void)cancel;
  scelta_.Alla_Chiusura(mode);
}

void Dialogo_Assenze::Leggi_Tipi_Assenza() {
  const QString nome = QStringLiteral("Leggi_Tipi_Assenza");
  platform::db::Recordset tipi;
  try {
    tipi = ambiente_.connessione().query(QStringLiteral("SELECT * FROM tb_per_assen ORDER BY fs_assen_cod"));
    // An empty table is turned into an error so that it is reported in the same way as a failed
    // query.
    if (tipi.eof()) throw platform::Errore(platform::codici::NessunRecordCorrente);
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente_, nome, e);
  }
  // Reached after a failure too: the lists then hold just their blank entry and the window stays
  // usable without filters.
  Assenza_Sel.clear();
  Tot_Sel.clear();
  Assenza_Sel.addItem(QString());
  Tot_Sel.addItem(QString());
  try {
    for (; tipi.isOpen() && !tipi.eof(); tipi.moveNext()) {
      const QString codice = tipi.text(QStringLiteral("fs_assen_cod"));
      const QString descrizione = tipi.text(QStringLiteral("fs_assen_desc"));
      const QString totale = tipi.text(QStringLiteral("fs_assen_c_tot"));
      Assenza_Sel.addItem(codice + QStringLiteral(" - ") + descrizione + QStringLiteral(" - ") + totale);
      // One entry per absence code, so a type shared by several codes appears several times;
      // scegliVoce then stops at the first.
      Tot_Sel.addItem(totale + QStringLiteral(" - ") + descrizione);
    }
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente_, nome, e);
  }
  Assenza_Sel.setListIndex(0);
  Tot_Sel.setListIndex(0);
  if (tipi.isOpen()) tipi.close();
}

// The working-days option depends on the calendar-days field: unticking field 19 also clears
// option 22, so it cannot stay ticked while disabled.
void Dialogo_Assenze::dopoClic(int n) {
  if (n != kGiorniCalendario) return;
  platform::CheckBox& lavorativi = Assenze(kSoloLavorativi);
  if (Assenze(kGiorniCalendario).isTicked()) {
    lavorativi.setEnabled(true);
    return;
  }
  lavorativi.setValue(0);
  lavorativi.setEnabled(false);
}

void Dialogo_Assenze::conferma() {
  Filtro_Codice_Assenza = codiceScelto(Assenza_Sel);
  Filtro_Tipo_Assenza = codiceScelto(Tot_Sel);
  bool campi = false;
  bool opzioni = false;
  // The working list is checked before it is confirmed, as in the services picker.
  for (const int c : output::Codici_Lista(scelta_.Campi_In_Stampa())) {
    campi = campi || (c >= 0 && c <= kGiorniCalendario);
    opzioni = opzioni || (c >= kAssenzePerDipendente && c <= kSoloLavorativi);
  }
  // Options or an absence code filter need a field to act on: option 20 ticked with no field is
  // refused, while nothing ticked and no code filter goes through as an empty choice.
  if (!campi && (!Filtro_Codice_Assenza.isEmpty() || opzioni)) {
    host().messageBox(QStringLiteral("Occorre selezionare almeno un campo dalla sezione <dati in stampa>"),
                      platform::mb::Information, caption());
    Assenze(0).setFocus();
    return;
  }
  scelta_.Conferma();
  const auto cifra = [this](int n) {
    return Assenze(n).isTicked() ? QStringLiteral("1") : QStringLiteral("0");
  };
  // The order and widths must match what onLoad cuts out: 16 characters of period, 8 and 8 of
  // filters and 3 digits make 35.
  arrays_.Selezioni_Stampa[Area_Assenze] = periodo_.Testo() + otto(Filtro_Codice_Assenza) +
                                           otto(Filtro_Tipo_Assenza) + cifra(kAssenzePerDipendente) +
                                           cifra(kAssegniRidotti) + cifra(kSoloLavorativi);
  unload();
}

// Drops the saved selection of this area as well, so the choice confirmed earlier does not come
// back.
void Dialogo_Assenze::annulla() {
  arrays_.Selezioni_Stampa[Area_Assenze].clear();
  Filtro_Codice_Assenza.clear();
  Filtro_Tipo_Assenza.clear();
  scelta_.Annulla();
  periodo_.Svuota();
}

}  // namespace prints::staff
