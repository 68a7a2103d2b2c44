/*
 * Runs four selection dialogs that edit the payroll window's print arrays in place. On load a
 * dialog sets its ticks from the codes that will print, through Scelta_Campi; at "&Ok" the ticks
 * become a text of "0" and "1" in Campi_Selezionati, a check may keep the dialog open, and
 * otherwise it unloads. Dialogo_Ritenute does this by itself for two sections and also packs the
 * rates, while the other three leave the sequence to Famiglia_Dettagli. The arrays are held by
 * reference, so a change reaches the window's data before the dialog closes.
 */
#include "prints/payroll/dialoghi_stipendi.h"

#include "output/lunghezze.h"
#include "payroll/definizioni_stipendi.h"
#include "payroll/letture_stipendi.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "prints/payroll/qvststst.h"
#include "prints/payroll/sezioni_qvststst.h"
#include "shell/globali.h"
#include "shell/impostazioni.h"
#include "shell/messaggi.h"
#include "shell/tasti.h"

namespace prints::payroll {

using ::payroll::Aliquota_Ammessa;
using ::payroll::Aliquota_Ritenuta;
using ::payroll::Elenco_Ritenute;
using ::payroll::Lunghezze_Predefinite_Stipendi;
using ::payroll::Numera_Ritenute;
using ::payroll::Sezione_Campi_Ritenute;
using ::payroll::Sezione_Lunghezze_Retribuzioni;
using ::payroll::Sezione_Periodi;
using ::payroll::Sezione_Ritenute;
using ::payroll::Sezione_Tfr;
using ::payroll::Sezione_Voci;
using ::payroll::Testo_Aliquota;
using ::payroll::Voce_Catalogo;

namespace {

QStringList elenco(std::initializer_list<const char*> testi) {
  QStringList l;
  for (const char* t : testi) l << QString::fromUtf8(t);
  return l;
}

// The ticks of the boxes, one "0"/"1" each, in a text of `lunghezza` characters.
QString spunte(const platform::ControlArray<platform::CheckBox>& caselle, int lunghezza) {
  // Positions without a box keep the blank they start with, and a box numbered at or past
  // `lunghezza` is left out. Ten boxes and a length of 14, as in Periodi, give ten digits and four
  // blanks.
  QString testo(lunghezza, QLatin1Char(' '));
  for (const int i : caselle.indexes())
    if (i < lunghezza) testo[i] = caselle(i).isTicked() ? QLatin1Char('1') : QLatin1Char('0');
  return testo;
}

// A hidden or disabled box is passed over: Rit_Sti(0), for one, is hidden when withholding 0 has
// no description.
void mettiFuoco(platform::CheckBox& casella) {
  if (casella.visible() && casella.enabled()) casella.setFocus();
}

}  // namespace

// Built at the first call and shared from then on. The order is part of the meaning: entry i
// captions box i, and i is also the position of that box's tick in the confirmed list, so an entry
// can be reworded but not moved.
const QStringList& Didascalie_Campi_Ritenute() {
  static const QStringList d = elenco({"Imponibile Ritenuta", "% Rit. Carico Dipendente",
                                       "Ritenuta Carico Dipendente", "% Rit. Carico Datore Lavoro",
                                       "Ritenuta carico Datore Lav.", "Rit.a Cong. Carico Dipend.",
                                       "Rit.a Cong. Carico Datore L.", "Anno di Riferimento", "Campo libero 1",
                                       "Campo libero 2"});
  return d;
}

// Entries 0 to 6 are the salary items and 7 to 14 the settlements; the frames in the header and
// the check in Dialogo_VociRetr both cut the list at 7.
const QStringList& Didascalie_Voci_Retributive() {
  static const QStringList d =
      elenco({"Descriz. Voce Retributiva", "Importo Voce Retribuiva", "Giorni/Ore liquidate",
              "Importo Riduzioni su voce", "Data Scadenza", "Libero 1", "Libero 2", "Descriz. Liquidazione",
              "Totale Lordo", "Arrotondamento", "Netto Pagato", "Imponibile Lordo", "Imponibile Netto",
              "Imposta Netta", "Anno INPS"});
  return d;
}

// The last three entries share one caption, so only the index, 7, 8 or 9, tells them apart.
const QStringList& Didascalie_Periodi() {
  static const QStringList d =
      elenco({"Giorni liquidati", "Ore servizio su Ore", "Cattedra si/no", "Assenza/Presenza", "Nota su servizio",
              "Qualifica retributiva", "Scuola di Servizio", "Campo Libero", "Campo Libero", "Campo Libero"});
  return d;
}

// Entries 0 to 23 are columns with a width box of their own. The order check at "&Ok" names the
// indexes 10 to 14 and 22, so a column put in before them would need that check changed too.
const QStringList& Didascalie_Dettagli_Tfr() {
  static const QStringList d = elenco(
      {"Mese", "Istituto che elab.", "Inserito da", "Data Inizio", "Data Fine", "Giorni Trattati", "Ore Servizio",
       "Assenza", "Qual. Retrib.", "Sede Servizio", "Stipendio", "Ind.Int.Spec.", "Stip. su 13^", "I.I.S.su 13^",
       "Altri Compensi", "Cod. Assenza Voved", "Cod. Assenza su TFR", "Anno", "Servizio Utile S/N",
       "Interruzione S/N", "Giorni Totali", "Ore Totali", "Totale Retribuzione", "Libero", "Solo Servizi Utili",
       "Solo Serv. su Scuole Dipendenti"});
  return d;
}

// ---- Ritenute -------------------------------------------------------------------------------------

Dialogo_Ritenute::Dialogo_Ritenute(platform::Ambiente& ambiente, output::Array_Stampa& arrays)
    : Form(ambiente.host(), QStringLiteral("Ritenute"), QStringLiteral("Ritenute in stampa")),
      ambiente_(ambiente),
      arrays_(arrays),
      ritenute_(*this, Rit_Sti, arrays, Sezione_Ritenute),
      campi_(*this, Cam_Sti, arrays, Sezione_Campi_Ritenute) {
  // Both selectors are connected in the constructor, before onLoad has them set the ticks.
  ritenute_.Collega();
  campi_.Collega();
  for (const int i : Car_Dip.indexes()) {
    for (auto* casella : {&Car_Dip(i), &Car_Dat(i)}) {
      // The two kinds of box share this loop; the flag is worked out now and captured by value,
      // because it picks the status text later, when the handler runs.
      const bool dipendente = casella == &Car_Dip(i);
      // Six characters is the room a rate has in Parametri_Form, where conferma packs it.
      casella->setMaxLength(6);
      casella->onGotFocus = [this, casella, dipendente] {
        casella->selectAll();
        setStatusText(
            dipendente
                ? QStringLiteral("% della ritenuta a carico del dipendente da ricalcolare sull'imponibile")
                : QStringLiteral("% della ritenuta a carico del datore di lavoro da ricalcolare sull'imponibile"));
      };
      casella->onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 1); };
      casella->onLostFocus = [this, casella] {
        setStatusText(QString());
        // A rate the print could not read is refused here, as the separator box refuses a code.
        if (!Aliquota_Ammessa(casella->text())) {
          host().messageBox(QStringLiteral("Valore non ammesso."), platform::mb::Exclamation,
                            QStringLiteral("Errore"));
          casella->setFocus();
        }
      };
    }
  }
  CmdOK.onClick = [this] { conferma(); };
  CmdExit.onClick = [this] { annulla(); };
}

// Gives the boxes their captions and hides those without one. The table is read into a catalogue,
// Numera_Ritenute places its items in `lista`, and the captions are cut from there. If the read
// fails, the error is shown and the method goes on with an empty list, which hides the boxes.
void Dialogo_Ritenute::Leggi_Desc_Ritenute() {
  Elenco_Ritenute lista{};
  QStringList esclusi;
  try {
    platform::db::Recordset Rit = ambiente_.connessione().query(
        QStringLiteral("SELECT * FROM tb_sti_des_rit ORDER BY fs_des_rit_id"));
    // An empty table counts as an error: the throw is caught below and reported like a failed
    // query.
    if (Rit.eof()) throw platform::Errore(platform::codici::NessunRecordCorrente);
    QList<Voce_Catalogo> catalogo;
    // The code is cut or padded to exactly four characters, so "12" becomes "12" and two blanks.
    for (; !Rit.eof(); Rit.moveNext())
      catalogo << Voce_Catalogo{Rit.text(QStringLiteral("fs_des_rit_id")).left(4).leftJustified(4, QLatin1Char(' ')),
                                Rit.text(QStringLiteral("fs_des_rit_Tip")),
                                Rit.text(QStringLiteral("fs_des_rit_des"))};
    Rit.close();
    Numera_Ritenute(catalogo, lista, esclusi);
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Descr_Ritenute"), e);
  }
  for (const int i : Rit_Sti.indexes()) {
    // The first four characters of an entry are skipped and at most 25 of the rest are shown, the
    // width the header gives to the box.
    const QString caption = lista[std::size_t(i)].mid(4).left(25);
    Rit_Sti(i).setCaption(caption);
    const bool visibile = !caption.isEmpty();
    Rit_Sti(i).setVisible(visibile);
    // Rate boxes exist for 0 to 24 only; withholdings 25 to 29 have none to show or hide.
    if (i < 25) {
      Car_Dip(i).setVisible(visibile);
      Car_Dat(i).setVisible(visibile);
    }
  }
}

// Captions come first, because they decide which boxes are visible, then the ticks and last the
// rates. Caricamento_In_Corso goes back to 0 only when the last box is filled.
void Dialogo_Ritenute::onLoad() {
  Leggi_Desc_Ritenute();
  arrays_.Caricamento_In_Corso = 1;
  // One tick for each code that will print, and the rates in force.
  ritenute_.Carica_Da_Stampa();
  campi_.Carica_Da_Stampa();
  // Set again, so that it is 1 while the rates are filled in, whatever the two loads left in it.
  arrays_.Caricamento_In_Corso = 1;
  for (const int i : Car_Dip.indexes()) {
    const double dip = Aliquota_Ritenuta(arrays_.Parametri_Form[0], i);
    const double dat = Aliquota_Ritenuta(arrays_.Parametri_Form[1], i);
    // A zero rate is shown as a blank box and conferma writes a blank box back as "000000", so
    // blank and zero mean the same.
    Car_Dip(i).setText(dip != 0.0 ? Testo_Aliquota(dip) : QString());
    Car_Dat(i).setText(dat != 0.0 ? Testo_Aliquota(dat) : QString());
  }
  arrays_.Caricamento_In_Corso = 0;
}

// Writes ticks and rates into the shared arrays first and checks afterwards. A refusal leaves the
// arrays as written and the dialog open, and the next "&Ok" writes them again. Withholdings and
// fields go together: one without the other is refused, while no tick at all is accepted.
void Dialogo_Ritenute::conferma() {
  QString& selezionate = arrays_.Campi_Selezionati[Sezione_Ritenute];
  selezionate = spunte(Rit_Sti, 30);
  const bool unaRitenuta = selezionate.contains(QLatin1Char('1'));
  // Thirty places of six characters, one per withholding number. The boxes fill the first 150
  // characters and the places of 25 to 29 stay at zero.
  QString dipendente(180, QLatin1Char('0'));
  QString datore(180, QLatin1Char('0'));
  for (const int i : Car_Dip.indexes()) {
    // Rate i starts at i * 6 and is padded with zeros on the left: "12" in box 2 puts "000012" at
    // characters 12 to 17. Writing exactly six characters keeps the other rates at their offsets.
    dipendente.replace(i * 6, 6, (QStringLiteral("000000") + Car_Dip(i).text()).right(6));
    datore.replace(i * 6, 6, (QStringLiteral("000000") + Car_Dat(i).text()).right(6));
  }
  arrays_.Parametri_Form[0] = dipendente;
  arrays_.Parametri_Form[1] = datore;
  QString& campi = arrays_.Campi_Selezionati[Sezione_Campi_Ritenute];
  campi = spunte(Cam_Sti, 10);
  const bool unCampo = campi.contains(QLatin1Char('1'));
  if (unCampo && !unaRitenuta) {
    host().messageBox(QStringLiteral("Occorre selezionare almeno una ritenuta dalla lista delle ritenute"),
                      platform::mb::Information, caption());
    mettiFuoco(Rit_Sti(0));
    return;
  }
  if (unaRitenuta && !unCampo) {
    host().messageBox(QStringLiteral("Occorre selezionare almeno un campo dalla lista dei campi da stampare"),
                      platform::mb::Information, caption());
    mettiFuoco(Cam_Sti(0));
    return;
  }
  unload();
}

// Empties both confirmed lists, calls Annulla on both selectors and blanks the rate boxes, without
// calling unload(). Parametri_Form is not written here; the boxes reach it through conferma.
void Dialogo_Ritenute::annulla() {
  arrays_.Campi_Selezionati[Sezione_Ritenute].clear();
  arrays_.Campi_Selezionati[Sezione_Campi_Ritenute].clear();
  ritenute_.Annulla();
  campi_.Annulla();
  for (const int i : Car_Dip.indexes()) {
    Car_Dip(i).setText(QString());
    Car_Dat(i).setText(QString());
  }
  setStatusText(QString());
}

// ---- The detail family ----------------------------------------------------------------------------

Famiglia_Dettagli::Famiglia_Dettagli(platform::Form& dialogo, platform::ControlArray<platform::CheckBox> caselle,
                                     output::Array_Stampa& arrays, int area, int lunghezza)
    : dialogo_(dialogo),
      caselle_(caselle),
      arrays_(arrays),
      area_(area),
      lunghezza_(lunghezza),
      scelta_(dialogo, std::move(caselle), arrays, area) {}

// The order at "&Ok" matters: `prima` stores what the ticks do not hold, then the ticks are
// written, and `controllo` comes last because it may read the list just written. Empty functions
// are skipped. The handlers keep `this`, so this object must live as long as the buttons can be
// clicked; the dialogs hold it as a member.
void Famiglia_Dettagli::Collega(platform::Button& ok, platform::Button& annulla, std::function<void()> prima,
                                std::function<bool()> controllo, std::function<void(int)> dopoClic) {
  scelta_.Collega(std::move(dopoClic));
  ok.onClick = [this, prima = std::move(prima), controllo = std::move(controllo)] {
    if (prima) prima();
    arrays_.Campi_Selezionati[std::size_t(area_)] = spunte(caselle_, lunghezza_);
    // After a refusal the ticks stay in the confirmed list until the next "&Ok" overwrites them.
    if (controllo && !controllo()) return;
    dialogo_.unload();
  };
  // Unlike "&Ok", this handler does not call unload() itself.
  annulla.onClick = [this] {
    scelta_.Annulla();
    dialogo_.setStatusText(QString());
  };
}

// ---- VociRetr -------------------------------------------------------------------------------------

Dialogo_VociRetr::Dialogo_VociRetr(platform::Ambiente& ambiente, output::Array_Stampa& arrays)
    : Form(ambiente.host(), QStringLiteral("VociRetr"), QStringLiteral("Liquidazioni e Voci Retributive")),
      famiglia_(*this, Voci_Ret, arrays, Sezione_Voci, 15) {
  // The first seven characters are the salary items and the next eight the settlements. Boxes 1
  // and 8 ticked give "010000001000000": both "0100000" and "01000000" hold a "1", so the dialog
  // stays open.
  famiglia_.Collega(CmdOk, CmdExit, {}, [this, &arrays] {
    const QString& s = arrays.Campi_Selezionati[Sezione_Voci];
    if (s.left(7).contains(QLatin1Char('1')) && s.mid(7, 8).contains(QLatin1Char('1'))) {
      host().messageBox(
          QStringLiteral("Non sono ammesse selezioni contemporaneamente da <Voci Retributive> e da <Liquidazioni>"),
          platform::mb::Information, caption());
      mettiFuoco(Voci_Ret(0));
      return false;
    }
    return true;
  });
}

void Dialogo_VociRetr::onLoad() {
  famiglia_.scelta().Carica_Da_Stampa();
}

// ---- Periodi --------------------------------------------------------------------------------------

Dialogo_Periodi::Dialogo_Periodi(platform::Ambiente& ambiente, output::Array_Stampa& arrays)
    : Form(ambiente.host(), QStringLiteral("Periodi"), QStringLiteral("Periodi di servizio liquidati")),
      famiglia_(*this, Per_Pag, arrays, Sezione_Periodi, 14) {
  // There is nothing to store beforehand and nothing to check, so whatever is ticked, even
  // nothing, is accepted.
  famiglia_.Collega(CmdOk, CmdExit, {}, {});
}

void Dialogo_Periodi::onLoad() {
  famiglia_.scelta().Carica_Da_Stampa();
}

// ---- DetTfr ---------------------------------------------------------------------------------------

Dialogo_DetTfr::Dialogo_DetTfr(platform::Ambiente& ambiente, output::Array_Stampa& arrays)
    : Dialogo_Larghezze(ambiente.host(), QStringLiteral("DetTfr"),
                        QStringLiteral("Dettaglio Servizi utili ai fini del TFR")),
      ambiente_(ambiente),
      arrays_(arrays),
      famiglia_(*this, Stampa1, arrays, Sezione_Tfr, 26) {
  // The widths are stored as `prima`, before the order check, so changed widths are kept even when
  // the check then refuses the ticks.
  famiglia_.Collega(
      CmdOk, CmdExit, [this] { scriviLarghezze(); },
      [this, &arrays] {
        // "Totale Retribuzione" (22) must follow the single amounts (10 to 14).
        QString segni;
        // Reduces the print order to letters, P for an amount and T for the total, and skips other
        // codes. Codes 10, 11, 22 give "PPT" and pass; 10, 22, 11 give "PTP" and are refused; 22
        // alone gives "T" and passes.
        for (const int codice : output::Codici_Lista(arrays.Campi_In_Stampa[Sezione_Tfr])) {
          if (codice >= 10 && codice <= 14) segni += QLatin1Char('P');
          if (codice == 22) segni += QLatin1Char('T');
        }
        if (segni.contains(QLatin1Char('P')) && segni.contains(QLatin1Char('T')) &&
            !segni.endsWith(QLatin1Char('T'))) {
          host().beep();
          host().messageBox(QStringLiteral("La stampa del Totale Retribuzione su Dettagli TFR deve essere "
                                           "successiva alla stampa delle singole voci"),
                            platform::mb::Information, caption());
          mettiFuoco(Stampa1(0));
          return false;
        }
        return true;
      },
      [this](int n) {
        if (n >= 24) setStatusText(QString());
      });
  for (const int i : Lc_A.indexes()) {
    platform::TextBox& casella = Lc_A(i);
    casella.setMaxLength(2);
    casella.onGotFocus = [&casella] { casella.selectAll(); };
    casella.onKeyPress = [](int& tasto) { Tasto_Larghezza(tasto); };
    // Box i owns characters i * 2 and i * 2 + 1 of the stored widths, so box 3 is compared with
    // characters 6 and 7. The text is normalised first, or another spelling of the same width
    // would count as a change. Typing the old width back does not lower the flag.
    casella.onLostFocus = [this, &casella, i] {
      casella.setText(Testo_Larghezza(casella.text()));
      if (casella.text() != arrays_.Lunghezze_Campi_Aree[4].mid(i * 2, 2)) Lunghezze_Modificate = 1;
    };
  }
  // The flag is raised without a comparison, so pressing the button counts as a change even if the
  // widths were the default ones already.
  Lc_A_Ok.onClick = [this] {
    Applica_Predefinite(Lunghezze_Predefinite_Stipendi()[4], Lc_A, arrays_.Lunghezze.Lunghezze_Area_5);
    Lunghezze_Modificate = 1;
  };
}

// Index 4 of the width strings goes with Lunghezze_Area_5, as one counts from 0 and the other from
// 1. A string "0812" puts "08" in box 0 and "12" in box 1, with the numbers 8 and 12; boxes past
// its end become blank with width 0.
void Dialogo_DetTfr::onLoad() {
  Lunghezze_Modificate = 0;
  famiglia_.scelta().Carica_Da_Stampa();
  const QString& stringa = arrays_.Lunghezze_Campi_Aree[4];
  for (const int i : Lc_A.indexes()) {
    const QString coppia = stringa.mid(i * 2, 2);
    Lc_A(i).setText(coppia);
    arrays_.Lunghezze.Lunghezze_Area_5[std::size_t(i)] = coppia.toInt();
  }
}

// Brings the numbers, the packed string and the shared settings file into line with the boxes, but
// only after a change. The texts are normalised once more, not relying on onLostFocus, because the
// string is read back in steps of two characters.
void Dialogo_DetTfr::scriviLarghezze() {
  if (Lunghezze_Modificate != 1) return;
  QString stringa;
  for (const int i : Lc_A.indexes()) {
    const QString testo = Testo_Larghezza(Lc_A(i).text());
    stringa += testo;
    arrays_.Lunghezze.Lunghezze_Area_5[std::size_t(i)] = testo.toInt();
  }
  arrays_.Lunghezze_Campi_Aree[4] = stringa;
  if (!stringa.isEmpty())
    shell::Scrive_Ini(ambiente_, Sezione_Lunghezze_Retribuzioni(), QStringLiteral("Dett___TFR"), stringa,
                      shell::File_Ini_Condiviso(ambiente_));
}

// ---- Showing them ---------------------------------------------------------------------------------

void Mostra_Ritenute(QVSTSTST& f) {
  // The dialog receives the window's own Arrays, not a copy, so there is no result to carry back
  // when it closes.
  output::Mostra_Modale<Dialogo_Ritenute>(f.host(), f.ambiente(), f.Arrays);
}
void Mostra_VociRetr(QVSTSTST& f) {
  output::Mostra_Modale<Dialogo_VociRetr>(f.host(), f.ambiente(), f.Arrays);
}
void Mostra_Periodi(QVSTSTST& f) {
  output::Mostra_Modale<Dialogo_Periodi>(f.host(), f.ambiente(), f.Arrays);
}
void Mostra_DetTfr(QVSTSTST& f) {
  output::Mostra_Modale<Dialogo_DetTfr>(f.host(), f.ambiente(), f.Arrays);
}

}  // namespace prints::payroll
