// The run of the revaluation window: its checks and questions, the examination of the assets, the
// filter, the revaluation of one asset and the listing with its pages and totals.

#include "inventory/revaluation/qvmariin.h"

#include "inventory/liste_inventario.h"
#include "inventory/revaluation/valstima.h"
#include "inventory/riv_brondal.h"
#include "inventory/valori.h"
#include "output/dispositivo.h"
#include "output/formatta.h"
#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/text/value.h"
#include "shell/date.h"
#include "shell/globali.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"

#include <QDate>

namespace inventory::revaluation {

namespace {

namespace tipi = output::Tipi_FormattaStringa;

// Indexed by column code. The title of code 11 is empty because it depends on the valuation method
// and is filled in by PreparaIntestazione.
const char* const kTitoliRivalutazione[13] = {
    "Pro.",       "N.Inv.",     "Descrizione del bene", "DT Carico ", "DT Rivalu.", "Vl.Carico ",
    "Vl.Rivalu.", "Vl.Storico", "Dt.Acqusto",           "TipoR",      "AR",         "",
    "Note"};

// The date of a date box as the run uses it, "dd/mm/yyyy"; "" when it is empty or no real day.
QString dataDelCampo(const platform::DateBox& campo) {
  return Data_Normalizzata(campo.text()).value_or(QString());
}

// Goes through the same conversion as database values, so amounts computed here and amounts read
// from a record are written alike.
QString testoNumero(double valore) {
  return platform::text::valueToText(valore);
}

// A null amount counts as zero, so it can be added to the totals or used as a VAT rate without a
// test.
double numeroDi(const QVariant& valore) {
  return valore.isNull() ? 0 : valore.toDouble();
}

// Keeps a null number apart from a real zero: null gives an empty text, 0 gives "0".
QString interoDi(const QVariant& valore) {
  return valore.isNull() ? QString() : QString::number(valore.toLongLong());
}

}  // namespace

// ---- The run command ----------------------------------------------------------------------------

void QVMARIIN::Tasto_CmdOk() {
  // The checks come first, and each failure returns before the device is opened or a stored result
  // is touched, so the user can correct the field and press the button again.
  output::Stato_Dispositivo& d = output::dispositivo(ambiente_);
  d.Tipo_Carattere_Richiesto.clear();
  if (Val_Min.text().isEmpty()) Val_Min.setText(QStringLiteral("0"));
  setStatusText(QString());
  const bool rivalutazione = Tipo_Lav(0).value();

  // Equal numbers pass, so 15 to 15 treats one number, while 20 to 10 stops here.
  if (shell::Valore_Iniziale(Da_N.text()) > shell::Valore_Iniziale(Ad_N.text())) {
    informa(QStringLiteral("Il numero finale deve essere maggiore del numero iniziale"), Da_N);
    return;
  }
  if (!Segno.text().trimmed().isEmpty() && Costo.text().isEmpty()) {
    informa(QStringLiteral("Occorre indicare il costo di riferimento per la selezione"), Costo);
    return;
  }
  // The code is cut out of the entry's text, and the emptiness test follows the cut, so it covers
  // a box without text.
  Scuola_Lavoro[0] = Scuola_Sel(0).text().left(4);
  if (Scuola_Lavoro[0].isEmpty()) {
    informa(QStringLiteral("Occorre indicare la Scuola di Elaborazione dell'Inventario"), Scuola_Sel(0));
    return;
  }
  Inventario_Lavoro[0] = Inv_Sel(0).text().left(2);
  const QString rinnovo = dataDelCampo(Dt_Rinnovo);
  if (rinnovo.isEmpty()) {
    informa(QStringLiteral("Occorre indicare la data di riferimento per la formazione del nuovo inventario"),
            Dt_Rinnovo, true);
    return;
  }
  // From here on the date is used in its reversed form, both for comparisons and as part of the
  // key of the stored results.
  Dt_Rif_Rinnovo = shell::RovesciaData(rinnovo);
  const QString noRinnovo = dataDelCampo(Dt_No_Rinnovo);
  if (noRinnovo.isEmpty()) {
    informa(QStringLiteral("Occorre indicare la data di riferimento per la rivalutazione dei beni"),
            Dt_No_Rinnovo, true);
    return;
  }
  Dt_Rif_No_Rinnovo = shell::RovesciaData(noRinnovo);
  // Listing stored results changes no data, so it needs neither a method, nor an acquisition date,
  // nor the confirmations below.
  if (rivalutazione) {
    if (!Tp_Val(0).value() && !Tp_Val(1).value() && !Tp_Val(2).value()) {
      informa(QStringLiteral("Occorre scegliere un criterio di rivalutazione"), Tp_Val(0), true);
      return;
    }
    // Position 0 is the empty entry and a negative position means no selection; both are refused.
    if (Tp_Val(1).value() && Quote_Amm_Sel.listIndex() <= 0) {
      informa(QStringLiteral("Occorre indicare la quota di ammortamento da applicare"), Quote_Amm_Sel);
      return;
    }
    const QString acquisto = dataDelCampo(Dt_Acquisto);
    if (acquisto.isEmpty()) {
      informa(QStringLiteral(
                  "Occorre indicare la data di riferimento per la individuazione dei beni da aggiornare"),
              Dt_Acquisto, true);
      return;
    }
    Dt_Rif_Acquisto = shell::RovesciaData(acquisto);
    // Both strings are reversed dates, so this is a comparison of days. An acquisition date equal
    // to the renewal date is accepted; 01/01/2012 against a renewal on 31/12/2011 is refused.
    if (Dt_Rif_Acquisto > Dt_Rif_Rinnovo) {
      informa(QStringLiteral(
                  "La data di acquisto dei beni non può essere successiva alla data di riferimento per "
                  "la formazione del nuovo inventario"),
              Dt_Acquisto);
      return;
    }
    // The question appears only when the box is ticked, because the second operand is not
    // evaluated otherwise. Any answer but Yes ends the run, and even after Yes nothing is deleted
    // until the device is open.
    if (Azzera_Tb_Riv.isTicked() &&
        host().messageBox(
            QStringLiteral("Con la scelta <Azzera le precedenti elaborazioni > la procedura ELIMINA "
                           "completamente le precedenti elaborazioni sull'inventario selezionato.") +
                shell::ACapo + shell::ACapo + QStringLiteral("Prosegui ?"),
            platform::mb::YesNo, QStringLiteral("Azzeramento Elab.Precedenti")) != platform::mb::Yes) {
      Scuola_Sel(0).setFocus();
      return;
    }
    QString domanda =
        QStringLiteral("La Funzione Scelta Rivaluta i beni dell'inventario selezionato.") + shell::ACapo;
    if (Rielabora.isTicked())
      domanda += QStringLiteral("I beni precedentemente elaborati verranno sovrascritti.") + shell::ACapo;
    domanda +=
        QStringLiteral("Prima di proseguire si consiglia di eseguire una copia del Data Base di Voved.") +
        shell::ACapo + QStringLiteral("Prosegui ?");
    // The last way out before the run starts; closing the question without choosing Yes counts as
    // a refusal.
    if (host().messageBox(domanda, platform::mb::YesNo, QStringLiteral("Rivaluta Inventario")) !=
        platform::mb::Yes) {
      Scuola_Sel(0).setFocus();
      return;
    }
  }

  // The heading has to exist before the device is opened, because Init_Dispositivo receives the
  // length of its ruled line as the width of the output.
  try {
    PreparaIntestazione();
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Tasto_CmdOk"), e);
  }
  output::Stampa_Finestra finestra;
  finestra.Nome_File_Proposto = rivalutazione ? QStringLiteral("Rivaluta_Inventario.txt")
                                              : QStringLiteral("Stampa_Beni_Rivalutati.txt");
  finestra.Titolo = caption();
  finestra.Solo_Testo = true;
  finestra.Continua_Su_Nuova_Pagina = true;
  // File is the fallback, so the device type matches dstampa(2) without a third test.
  d.Tipo_Dispositivo = dstampa(0).value()   ? output::Dispositivo_Stampante
                       : dstampa(1).value() ? output::Dispositivo_Video
                                            : output::Dispositivo_File;
  d.Separatore = Br;
  int risposta = 0;
  const int esito =
      output::Init_Dispositivo(ambiente_, int(Righe_Intestazione[5].size()), risposta, finestra);
  // A failed opening and a cancelled dialog both leave here, before the deletion and before the
  // counters of the run are touched.
  if (esito == -1 || risposta == 2) return;

  // The earlier results go only once the device is open: a cancelled device keeps them.
  if (rivalutazione && Azzera_Tb_Riv.isTicked()) {
    try {
      Azzera_Rivalutazioni(ambiente_.connessione(), Scuola_Lavoro[0], Inventario_Lavoro[0]);
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Tasto_CmdOk"), e);
    }
  }

  // The window can start several runs, so what the closing messages report is cleared for each
  // one.
  nonValutati_ = 0;
  primoNonValutato_.clear();
  fattoreAdattato_ = false;
  primoAdattato_.clear();
  risultatiScritti_ = false;
  // Stays false if closing the device throws, and then the messages about an empty result, skipped
  // assets and adapted factors are not shown.
  bool completa = false;
  {
    // The two scope objects live until the end of this block, so they are released even on an
    // exception and before the message boxes that follow.
    const platform::WorkScope attesa(host(), caption());
    const output::Memo_Letture::Corsa corsa(ambiente_);
    npag = 0;
    EsaminaRecord();
    try {
      completa = Chiudi_dispositivo();
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Tasto_CmdOk"), e);
    }
  }
  // Does not depend on `completa`: once at least one result is stored, the dates that produced it
  // are kept even if the output was cut short. Listing stored results never sets the flag.
  if (risultatiScritti_) Scrivi_Date_Riferimento();
  if (completa) {
    // PrRiga still holds the number of listed assets here, which is why it is reset further down
    // and not inside EsaminaRecord's end.
    if (PrRiga == 0) {
      host().beep();
      host().messageBox(QStringLiteral("Non Ci Sono Elementi che soddisfano le selezioni programmate."),
                        platform::mb::Information, caption());
    }
    // One message for the whole run, with the count and the first number, in place of one for each
    // asset that the calculation declined.
    if (nonValutati_ > 0)
      host().messageBox(QStringLiteral("Attenzione:") + shell::Str(nonValutati_) +
                            QStringLiteral(" beni non sono stati rivalutati per mancanza della tabella di "
                                           "rivalutazione o degli anni di riferimento (primo bene n.") +
                            shell::Str(primoNonValutato_.toLongLong()) + QStringLiteral(")."),
                        platform::mb::Information, caption());
    if (fattoreAdattato_)
      host().messageBox(QStringLiteral("Attenzione: per alcuni beni il coefficiente è stato arrotondato a 5 "
                                       "caratteri (primo bene n.") +
                            shell::Str(primoAdattato_.toLongLong()) + QStringLiteral(")."),
                        platform::mb::Information, caption());
  }
  PrRiga = 0;
  // Guarded by itself, so a failure to restore the font is reported and the status line is still
  // cleared.
  try {
    output::Ripristina_Carattere(ambiente_);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Tasto_CmdOk"), e);
  }
  setStatusText(QString());
}

bool QVMARIIN::Chiudi_dispositivo() {
  return output::Chiudi_Disp_Stampa(ambiente_, Br);
}

// ---- Headings and pages ---------------------------------------------------------------------------

void QVMARIIN::PreparaIntestazione() {
  // Rows 5 and 6 are built in parallel, column by column, so the ruled line and the titles end up
  // equally long.
  auto& r = Righe_Intestazione;
  r.fill(QString());
  r[5] = Br;
  r[6] = Br;
  const QString& campi = Campi_In_Stampa[0];
  // Takes two digits at a time: "000102" gives codes 0, 1 and 2. The condition needs a full pair,
  // so a single trailing digit is ignored and an empty string builds no column.
  for (qsizetype p = 0; p + 1 < campi.size(); p += 2) {
    const int codice = campi.mid(p, 2).toInt();
    // Codes index two arrays of thirteen elements, so a code outside 0 to 12 must not reach them;
    // here it ends the heading with an error, while the row builders pass over it.
    if (codice < 0 || codice > 12) throw platform::Errore(platform::codici::IndiceFuoriIntervallo);
    const int w = std::max(Lunghezze_Area_1[std::size_t(codice)], 0);
    QString titolo = QString::fromUtf8(kTitoliRivalutazione[codice]);
    if (codice == 11)
      titolo = Tp_Val(0).value()   ? QStringLiteral("Coeff.")
               : Tp_Val(1).value() ? QStringLiteral("% Riv.")
                                   : QStringLiteral("******");
    // Starting from one separator, each column adds its width and another separator: widths 4, 6
    // and 40 give 1 + 5 + 7 + 41 = 54 characters.
    r[5] += QString(w, QLatin1Char('-')) + Br;
    // Adding the full width in blanks before cutting handles both cases: a 20-character title in a
    // column of 40 is filled up, and a longer title is shortened.
    r[6] += (titolo + QString(w, QLatin1Char(' '))).left(w) + Br;
  }
  // A file needs no more than the column titles, so the school lines and the description of the
  // selections are left out.
  if (dstampa(2).value() || campi.isEmpty()) return;

  // Needs the finished rows 5 and 6, so it comes after the loop; its result is the width used for
  // the school lines.
  const int larghezza = output::Imposta_Larghezza_Colonne(ambiente_, r, Br);
  QString scuola;
  const shell::Globali& g = shell::globali(ambiente_);
  // Without a chosen list entry the heading falls back on the school code and tax code held in the
  // global data.
  if (Scuola_Sel(0).listIndex() >= 0 && !Scuola_Sel(0).text().isEmpty())
    inventory::Leggi_Id_Scuola_Istituto(ambiente_, Scuola_Sel(0).text().left(4), scuola);
  else
    scuola = g.Cod_Mec_Scuola + QStringLiteral(" - Cod.Fisc.") + g.Cod_Fis_Scuola;
  output::Righe_Scuola(r, larghezza, scuola);

  // Row 4 tells the reader which selections produced the listing. Year 9999 with numbers 10 to 50
  // gives "Lista Beni rivalutati Anno: Tutti -  Dal N.ro: 10 Al N.ro: 50 - ".
  QString& t = r[4];
  t = QStringLiteral("Lista Beni rivalutati");
  t += Anno_Sel.text() == QLatin1String("9999") ? QStringLiteral(" Anno: Tutti")
                                                : QStringLiteral(" Anno: ") + Anno_Sel.text();
  t += QStringLiteral(" - ");
  if (!Da_N.text().isEmpty()) t += QStringLiteral(" Dal N.ro: ") + Da_N.text();
  if (!Ad_N.text().isEmpty()) t += QStringLiteral(" Al N.ro: ") + Ad_N.text() + QStringLiteral(" - ");
  if (!Inv_Sel(0).text().isEmpty())
    t += QStringLiteral(" Inventario:") + Inv_Sel(0).text() + QStringLiteral(" -");
  if (!Cat_Sel.text().isEmpty()) t += QStringLiteral(" Categoria:") + Cat_Sel.text() + QStringLiteral(" -");
  if (!Ubicazione_Sel.text().isEmpty())
    t += QStringLiteral(" Ubicazione:") + Ubicazione_Sel.text() + QStringLiteral(" -");
  // Each job describes the filters it applies: a revaluation names method and acquisition date,
  // the listing of stored results names the type filter.
  if (Tipo_Lav(0).value()) {
    t += QStringLiteral(" Metodo di valutazione:");
    if (Tp_Val(0).value())
      t += QStringLiteral("Coefficienti");
    else if (Tp_Val(1).value())
      t += QStringLiteral("Quote Amm.to");
    else if (Tp_Val(2).value())
      t += QStringLiteral("Stima Prudenziale");
    t += QStringLiteral(" -") + QStringLiteral(" Beni Acquistati:");
    if (Tp_Beni(0).value())
      t += QStringLiteral("Prima del ");
    else if (Tp_Beni(1).value())
      t += QStringLiteral("A partire dal ");
    t += dataDelCampo(Dt_Acquisto);
  } else {
    if (Tp_Riv.listIndex() > 0) t += QStringLiteral(" Tipo Rivalutazione Applicata:") + Tp_Riv.text();
    if (Tp_sce.listIndex() == 2) t += QStringLiteral(" - Solo beni già passati ad inventario");
  }
}

// Counts first and writes last. Cr is 0 at the start of a run, so the first row already drops it
// below zero and opens page 1. If a page offers 50 lines, this row takes one and 49 are left; the
// 51st row brings Cr below zero again and opens the next page.
void QVMARIIN::Stampa_Riga(QString& Riga) {
  if (!dstampa(2).value()) output::Completa_Riga(ambiente_, Riga, Br);
  --Cr;
  if (Cr < 0) {
    if (!dstampa(2).value()) {
      ++npag;
      // The number goes into row 2 before the page is started, because Inizia_Pagina prints the
      // heading rows as they stand.
      output::Numera_Foglio(Righe_Intestazione[2], npag);
      Cr = output::Inizia_Pagina(ambiente_, Righe_Intestazione, Primst, Br);
      // Accounts for the row that is about to be written on the new page.
      --Cr;
    } else {
      // A file has no pages: holding the counter at -1 sends each row through this branch, where
      // Primst lets the titles out once.
      Cr = -1;
      if (Primst == 0) {
        Primst = 1;
        Output_Riga(Righe_Intestazione[6]);
      }
    }
  }
  Output_Riga(Riga);
}

// Errors are dealt with here and do not reach the callers, so a row that cannot be written does
// not break off the examination of the assets.
void QVMARIIN::Output_Riga(const QString& Riga) {
  try {
    output::Scrive_Riga_Dispositivo(ambiente_, Br, Riga);
  } catch (const std::exception& e) {
    inventory::Mostra_Errore_Ripresa(ambiente_, QStringLiteral("Output_Riga"), e, false);
  }
}

void QVMARIIN::Stampa_Fine_Pagina() {
  // Goes through Stampa_Riga like any other row, so it is counted and moves to a new page if the
  // current one is full.
  QString riga = Br + QStringLiteral("Data di Stampa:") + dataDelCampo(Data_Stampa) +
                 QStringLiteral(". I valori indicati sono sempre comprensivi di iva");
  Stampa_Riga(riga);
}

// ---- The examination of the assets ---------------------------------------------------------------

void QVMARIIN::EsaminaRecord() {
  // A counter of 0 free lines is what makes the first row open a page, and PrRiga at 0 means that
  // nothing has been listed yet.
  PrRiga = 0;
  Primst = 0;
  Cr = 0;
  Tot_Carico = 0;
  Tot_Rivalutato = 0;
  Tot_Storico = 0;
  Tot_Beni = 0;
  const QString quale = Inv_Sel(0).text().isEmpty() ? QString() : Inv_Sel(0).text().left(2);
  const std::optional<int> ubicazione = Ubicazione_Scelta();
  const long da = long(shell::Valore_Iniziale(Da_N.text()));
  const long a = long(shell::Valore_Iniziale(Ad_N.text()));
  QString dove;
  QVariantList valori;
  // The condition just reduces the rows that are read; Filtra_Beni applies each selection again.
  // That is why the branch with the number range can leave the location out: inventory "01",
  // numbers 10 to 50 and a location read all of that range, and the filter then drops the other
  // locations. It is also why a range without an inventory adds no condition here.
  if (ubicazione && quale.isEmpty()) {
    dove = QStringLiteral(" WHERE fi_inv_rep_id = ?");
    valori = {*ubicazione};
  } else if (!quale.isEmpty() && da != 0 && a != 0) {
    dove = QStringLiteral(" WHERE fs_inv_quale = ? AND fn_inv_num >= ? AND fn_inv_num <= ?");
    valori = {quale, qlonglong(da), qlonglong(a)};
  } else if (!quale.isEmpty() && !ubicazione) {
    dove = QStringLiteral(" WHERE fs_inv_quale = ?");
    valori = {quale};
  } else if (!quale.isEmpty() && ubicazione) {
    dove = QStringLiteral(" WHERE fi_inv_rep_id = ? AND fs_inv_quale = ?");
    valori = {*ubicazione, quale};
  }
  const bool rivalutazione = Tipo_Lav(0).value();
  bool fine = false;
  try {
    // Ordering by number first fixes the sequence of the listing; the other columns order assets
    // that share a number.
    Gen = ambiente_.connessione().query(
        QStringLiteral("SELECT * FROM tb_mag_inv") + dove +
            QStringLiteral(" ORDER BY fn_inv_num, fs_inv_sc, fs_inv_quale, fs_inv_carscar"),
        valori);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("EsaminaRecord"), e);
    fine = true;
  }
  while (!fine) {
    // If the end of the recordset cannot be determined the loop stops, since trying again on the
    // same cursor could go on without end.
    try {
      if (Gen.eof()) break;
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("EsaminaRecord"), e);
      break;
    }
    // Covers one asset: an error is shown and the loop goes on with the next record, because the
    // advance stands in a block of its own below.
    try {
      // The school is no condition of the query: another school's asset is passed over before its
      // value is read, so that a value of its own that cannot be read is never told here.
      const QVariant scuolaBene = Gen.value(QStringLiteral("fs_inv_sc"));
      const bool altraScuola =
          !Scuola_Sel(0).text().isEmpty() &&
          Scuola_Sel(0).text().left(4) != (scuolaBene.isNull() ? QString() : scuolaBene.toString());
      // Yields the value, the date and the flag Gia_Riv. When the flag is 1 the asset was revalued
      // before: the record's own date and amount are those of that revaluation, while the value
      // and date returned here are the historical ones.
      const Dati_Storici storici =
          altraScuola ? Dati_Storici{}
                      : Leggi_Dati_Storici(
                            Gen.value(QStringLiteral("fs_inv_desc")), Gen.value(QStringLiteral("fn_inv_imp")),
                            Gen.value(QStringLiteral("fn_inv_iva")), Gen.value(QStringLiteral("fd_inv_data")),
                            Gen.value(QStringLiteral("fs_inv_car_anno")));
      const QString numero = interoDi(Gen.value(QStringLiteral("fn_inv_num")));
      if (altraScuola) {
        // Filtra_Beni would leave it out.
      } else if (!storici.valore) {
        // A description that names no usable value or date: the asset cannot be examined.
        shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("EsaminaRecord"),
                                 platform::Errore(platform::codici::TipoNonCorrispondente));
      } else {
        // V is the historical value with VAT and D the historical date as dd/mm/yyyy; both are
        // passed on to the filter, the calculation and the printed row.
        const double V = *storici.valore;
        const QString& D = storici.data;
        int Salta = 0;
        Filtra_Beni(Salta, V, D);
        if (Salta != 1) {
          int saltaArticolo = 0;
          QString descrizione;
          inventory::Leggi_Id_Articolo_Su_Origine(
              ambiente_, Scuola_Lavoro[0], 2, saltaArticolo,
              long(Gen.value(QStringLiteral("fn_inv_art_id")).toLongLong()), descrizione);
          // Slot 1 is read later by the estimate dialog, so it must be filled before Rivaluta_Bene
          // is called.
          Parametri_Form[1] = descrizione;
          setStatusText(QStringLiteral(" Articolo in esame: ") + numero + QStringLiteral(" - ") +
                        descrizione);
          bool tratta = true;
          if (Pilota.isTicked()) {
            QString domanda = QStringLiteral("Vuoi trattare il bene ") + numero + QStringLiteral(" - ") +
                              descrizione + QStringLiteral(" preso in carico in data ") + D +
                              QStringLiteral(" con valore di ") +
                              output::FormattaStringa(ambiente_, testoNumero(V), tipi::Numero, 10) +
                              QStringLiteral(" Iva compresa");
            if (storici.Gia_Riv == 1)
              domanda += shell::ACapo + QStringLiteral("Già rivalutato in data ") +
                         platform::text::valueToText(Gen.value(QStringLiteral("fd_inv_data"))) +
                         QStringLiteral(" al valore di ") +
                         platform::text::valueToText(Gen.value(QStringLiteral("fn_inv_imp"))) +
                         QStringLiteral(" ?");
            else
              domanda += QStringLiteral(" ?");
            const int r = host().messageBox(domanda, platform::mb::YesNoCancel,
                                            QStringLiteral("Scelta dei Beni da Trattare"));
            // Leaves the loop over the assets, not the method: the recordset is still closed and
            // the totals of the rows already listed are still printed.
            if (r == platform::mb::Cancel) break;
            tratta = r == platform::mb::Yes;
          }
          // The asset is listed after a revaluation only if its result was stored; a declined
          // calculation or an error leaves ultimoValutato_ false and the row is not printed.
          if (tratta && rivalutazione) {
            int Fine = 0;
            tratta = false;
            Rivaluta_Bene(Fine, V, D, storici.Gia_Riv);
            // Abandoning the estimate ends the examination, while the results stored for earlier
            // assets remain.
            if (Fine == 1) break;
            tratta = ultimoValutato_;
          }
          if (tratta) {
            // Raised before the row is built, because the first column prints it.
            ++PrRiga;
            QString riga = Br;
            RigaDiStampa_da_Rivalutazioni(riga, V, D, storici.Gia_Riv);
            Stampa_Riga(riga);
            if (Riga_Sep.isTicked()) {
              // Output_Riga does not count lines, so the separator is taken off the page by hand.
              // The counter may reach -1 here, and the next row then opens a new page.
              Output_Riga(Righe_Intestazione[5]);
              --Cr;
            }
          }
        }
      }
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("EsaminaRecord"), e);
    }
    // Stands outside the block above so that the cursor advances even after a failed asset; if the
    // advance itself fails the loop ends, or the same record would come round again.
    try {
      Gen.moveNext();
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("EsaminaRecord"), e);
      break;
    }
  }
  if (Gen.isOpen()) Gen.close();
  if (PrRiga != 0 && !dstampa(2).value()) {
    // With separators on, the last asset has already been followed by a ruled line; without them
    // one is drawn here to set off the totals.
    if (!Riga_Sep.isTicked()) {
      Output_Riga(Righe_Intestazione[5]);
      --Cr;
    }
    QString riga;
    RigaDiStampa_Da_Totali(riga);
    Stampa_Riga(riga);
    Stampa_Fine_Pagina();
  }
}

// ---- The filter -----------------------------------------------------------------------------------

void QVMARIIN::Filtra_Beni(int& Salta, double Inv_imp, const QString& Inv_Data) {
  // The asset is left out unless all tests are passed: each failed test simply returns, an
  // exception keeps the 1, and the 0 is set on the last line of the block.
  Salta = 1;
  try {
    const auto testo = [this](const char* colonna) {
      const QVariant v = Gen.value(QString::fromLatin1(colonna));
      return v.isNull() ? QString() : v.toString();
    };
    const QString scuola = testo("fs_inv_sc");
    const QString quale = testo("fs_inv_quale");
    const long numero = long(Gen.value(QStringLiteral("fn_inv_num")).toLongLong());
    // An empty box means no restriction, so each selection is tested for text before it is
    // compared.
    if (!Scuola_Sel(0).text().isEmpty() && Scuola_Sel(0).text().left(4) != scuola) return;
    if (!Inv_Sel(0).text().isEmpty() && Inv_Sel(0).text().left(2) != quale) return;
    if (!Cat_Sel.text().isEmpty()) {
      int mancante = 0;
      QString categoria;
      inventory::Leggi_Id_Articolo_Su_Origine(ambiente_, Scuola_Lavoro[0], 1, mancante,
                                              long(Gen.value(QStringLiteral("fn_inv_art_id")).toLongLong()),
                                              categoria);
      // The entry "12-Arredi" is compared as "12".
      if (Cat_Sel.text().section(QLatin1Char('-'), 0, 0) != categoria) return;
    }
    const long da = long(shell::Valore_Iniziale(Da_N.text()));
    const long a = long(shell::Valore_Iniziale(Ad_N.text()));
    // Both bounds at zero switch the test off. With 0 and 50 the range is 0 to 50, both ends
    // included.
    if (da + a != 0 && (numero < da || numero > a)) return;
    if (Anno_Sel.text() != QLatin1String("9999")) {
      // The year recorded on the asset comes first; when it is blank the year of the historical
      // date stands in, so "15/03/2004" counts as 2004.
      QString anno = testo("fs_inv_car_anno");
      if (anno.trimmed().isEmpty()) anno = Inv_Data.right(4);
      if (anno != Anno_Sel.text()) return;
    }
    const QVariant carscar = Gen.value(QStringLiteral("fs_inv_carscar"));
    const QVariant scSn = Gen.value(QStringLiteral("fs_inv_sc_sn"));
    // A null state does not exclude an asset at positions 0 and 1, and position 2 drops it only
    // when both columns hold the given letters.
    switch (Tp_sce.listIndex()) {
      case 0:
        if (!carscar.isNull() && carscar.toString() != QLatin1String("E")) return;
        break;
      case 1:
        if (!scSn.isNull() && scSn.toString() != QLatin1String("N")) return;
        break;
      case 2:
        if (carscar.toString() == QLatin1String("U") && scSn.toString() == QLatin1String("S")) return;
        break;
      default: break;
    }
    // Tests whether a location was chosen, not whether its id differs from zero, so an id of 0
    // would still be applied.
    if (const std::optional<int> ubicazione = Ubicazione_Scelta()) {
      const QVariant rep = Gen.value(QStringLiteral("fi_inv_rep_id"));
      if (rep.isNull()) return;
      if (long(shell::Valore_Iniziale(rep.toString())) != *ubicazione) return;
    }
    const QString data = shell::RovesciaData(Inv_Data);
    // An asset dated after the renewal is left out of both jobs; one dated on the very day stays
    // in.
    if (data > Dt_Rif_Rinnovo) return;
    const QString caricoTesto = platform::text::valueToText(Gen.value(QStringLiteral("fd_inv_data")));
    // Stored results are keyed by the load date in the record, not by the historical date in
    // Inv_Data. For an asset revalued earlier the two can differ, and using the other one would
    // miss the stored result.
    const QString chiaveData = shell::RovesciaData(caricoTesto);
    const QString numeroTesto = QString::number(numero);
    double confronto = Inv_imp;
    if (Tipo_Lav(0).value()) {
      if (Tp_Beni(0).value() && data > Dt_Rif_Acquisto) return;
      if (Tp_Beni(1).value() && data < Dt_Rif_Acquisto) return;
      const QVariant tabella = Gen.value(QStringLiteral("fi_inv_tbriv_id"));
      // The coefficient method needs a table from one of two places: the choice in the window or
      // the number on the asset. When both are missing the user is told at once and the asset is
      // left out, so it does not enter nonValutati_, which counts the assets the calculation
      // itself declines.
      if (Tp_Val(0).value() && Tabella_Scelta() == 0 && (tabella.isNull() || tabella.toInt() == 0)) {
        int mancante = 0;
        QString descrizione;
        inventory::Leggi_Id_Articolo_Su_Origine(ambiente_, Scuola_Lavoro[0], 2, mancante,
                                                long(Gen.value(QStringLiteral("fn_inv_art_id")).toLongLong()),
                                                descrizione);
        Parametri_Form[1] = descrizione;
        host().messageBox(QStringLiteral("Attenzione, il bene n.ro ") + shell::Str(numero) +
                              QStringLiteral(" - ") + descrizione +
                              QStringLiteral(" Non verrà valutato per assenza della tabella di valutazione."),
                          platform::mb::Critical);
        return;
      }
      if (!Rielabora.isTicked()) {
        int senzaRisultato = 0;
        QString tipo;
        Leggi_Id_Riv_Brondal(ambiente_, senzaRisultato, scuola, quale, chiaveData, numeroTesto,
                             Dt_Rif_Rinnovo, tipo);
        // 0 means that a result was found for this asset and renewal date; without Rielabora it is
        // kept and the asset is passed over.
        if (senzaRisultato == 0) return;
      }
    } else {
      int senzaRisultato = 0;
      QString tipo;
      Leggi_Id_Riv_Brondal(ambiente_, senzaRisultato, scuola, quale, chiaveData, numeroTesto, Dt_Rif_Rinnovo,
                           tipo);
      // No stored result: the asset can still be listed, but only under the entry for all types or
      // the one for assets without a result.
      if (senzaRisultato == 1) {
        if (Tp_sce.listIndex() == 2 && carscar.toString() == QLatin1String("E")) return;
        if (Tp_Riv.listIndex() != 0 && Tp_Riv.listIndex() != 4) return;
        // Gives the missing result a type letter of its own, so the comparison below accepts it;
        // the entry at position 4 has to begin with N for that.
        if (Tp_Riv.listIndex() == 4) tipo = QStringLiteral("N");
      }
      if (Tp_Riv.listIndex() > 0 && Tp_Riv.text().left(1) != tipo) return;
      // The draft compares the current value with its VAT, once.
      const double aliquota = numeroDi(Gen.value(QStringLiteral("fn_inv_iva")));
      // A current value of 200 with a rate of 22 is compared as 244. A null or zero rate leaves
      // the value as it is.
      confronto = numeroDi(Gen.value(QStringLiteral("fn_inv_valatt")));
      if (aliquota != 0) confronto += confronto * aliquota / 100;
    }
    if (!Segno.text().isEmpty()) {
      // A cost that cannot be read as a number is compared as 0.
      const std::optional<double> costo = Numero_Riv_Brondal(Costo.text());
      if (!inventory::Valore_Selezionato(Segno.text(), confronto, costo.value_or(0))) return;
    }
    Salta = 0;
  } catch (const platform::Errore& e) {
    // Having no current record is not reported; the asset just stays out.
    if (e.numero() != platform::codici::NessunRecordCorrente)
      shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Filtra_Beni"), e);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Filtra_Beni"), e);
  }
}

// ---- One asset's revaluation ----------------------------------------------------------------------

void QVMARIIN::Rivaluta_Bene(int& Fine, double Val_partenza, const QString& Dat_Partenza,
                             int Gia_Rivalutato) {
  // Both results start as failure or neutral values, so each early return and each exception
  // leaves the asset unlisted.
  Fine = 0;
  ultimoValutato_ = false;
  try {
    const QString numero = interoDi(Gen.value(QStringLiteral("fn_inv_num")));
    Scelte_Rivalutazione scelte;
    // The third method is the remaining case; Tasto_CmdOk has already made sure that one of the
    // three is chosen.
    scelte.metodo = Tp_Val(0).value()   ? Metodo_Riv::Coefficienti
                    : Tp_Val(1).value() ? Metodo_Riv::Ammortamento
                                        : Metodo_Riv::Stima;
    scelte.Dt_Rif_Rinnovo = Dt_Rif_Rinnovo;
    scelte.Dt_Rif_No_Rinnovo = Dt_Rif_No_Rinnovo;
    scelte.Dec_conv_dal = Dec_conv_dal.isTicked();
    // Passed as dd/mm/yyyy, unlike the two reference dates above, which are reversed.
    scelte.Dt_Rif_Default = dataDelCampo(Dt_Rif_Default);
    // A pointer to the window's own tables, so they are not copied for each asset and must stay
    // unchanged during the calculation.
    scelte.tabelle = &Tabelle;
    scelte.tabellaScelta = Tabella_Scelta();
    scelte.aliquota = Aliquota_Classe(Quote_Amm_Sel.text());
    scelte.Val_Minimo = Val_Minimo.isTicked();
    scelte.Val_Min = Val_Min.text();
    scelte.Arr_Euro = Arr_Euro.isTicked();
    Bene_Da_Rivalutare bene;
    bene.Val_partenza = Val_partenza;
    bene.Dat_Partenza = Dat_Partenza;
    bene.Dt_Carico =
        shell::RovesciaData(platform::text::valueToText(Gen.value(QStringLiteral("fd_inv_data"))));
    bene.fi_inv_tbriv_id = Gen.value(QStringLiteral("fi_inv_tbriv_id"));
    if (scelte.metodo == Metodo_Riv::Stima) {
      // For an asset revalued before, the current value is the amount in the record; otherwise it
      // is the starting value, which already includes VAT.
      const double attuale =
          Gia_Rivalutato == 1 ? numeroDi(Gen.value(QStringLiteral("fn_inv_imp"))) : Val_partenza;
      if (Su_Tutti.isTicked()) {
        bene.stima = attuale;
      } else {
        // The dialog and this method exchange data through the array: slot 0 carries the number,
        // slot 1 the description set by EsaminaRecord, and slot 2 the proposed value, which the
        // dialog replaces with its answer.
        Parametri_Form[0] = numero;
        Parametri_Form[2] = testoNumero(attuale);
        ValStima dialogo(ambiente_, Parametri_Form);
        host().showModal(dialogo);
        // The word "Esci" in place of a value means that the user gave up the whole run, so
        // nothing is stored for this asset.
        if (Parametri_Form[2] == QLatin1String("Esci")) {
          Fine = 1;
          return;
        }
        // An answer that is no number is taken as an estimate of 0.
        bene.stima = Numero_Riv_Brondal(Parametri_Form[2]).value_or(0);
      }
    }
    const Esito_Rivalutazione esito = Calcola_Rivalutazione(scelte, bene);
    if (!esito.valutato) {
      // The test sees the count before it is raised, so just the first declined asset leaves its
      // number.
      if (nonValutati_++ == 0) primoNonValutato_ = numero;
      return;
    }
    int Salta = 0;
    // School, inventory, reversed load date, number and renewal date form the key, the same five
    // values that the filter and the printed row use to find the result; a change to one of them
    // has to be made in all three places.
    const bool adattato = Agg_Rec_Rivalutazione(
        ambiente_, Salta, Gen.text(QStringLiteral("fs_inv_sc")), Gen.text(QStringLiteral("fs_inv_quale")),
        bene.Dt_Carico, numero, Dt_Rif_Rinnovo, QVariant(Val_partenza), QVariant(esito.valore),
        QString::number(esito.anni), esito.Tp_Riv, QVariant(esito.fattore), esito.nota);
    // Set after the store has returned, so an exception from it leaves the asset out of the
    // listing.
    risultatiScritti_ = true;
    ultimoValutato_ = true;
    if (adattato && !fattoreAdattato_) {
      fattoreAdattato_ = true;
      primoAdattato_ = numero;
    }
  } catch (const std::exception& e) {
    inventory::Mostra_Errore_Ripresa(ambiente_, QStringLiteral("Rivaluta_Bene"), e, false);
  }
}

// ---- The lines of the listing ---------------------------------------------------------------------

void QVMARIIN::RigaDiStampa_da_Rivalutazioni(QString& Riga, double Val_Storico, const QString& Dt_Acq_Storico,
                                             int Gia_Riv) {
  // The row is built from the stored result read back from the table, not from the calculation
  // just made, so both jobs print an asset in the same way.
  const QString scuola = Gen.text(QStringLiteral("fs_inv_sc"));
  const QString quale = Gen.text(QStringLiteral("fs_inv_quale"));
  const QString numero = interoDi(Gen.value(QStringLiteral("fn_inv_num")));
  const QString carico = platform::text::valueToText(Gen.value(QStringLiteral("fd_inv_data")));
  const QVariant importo = Gen.value(QStringLiteral("fn_inv_imp"));
  std::optional<QVariantMap> risultato;
  try {
    platform::db::Recordset rs = Apri_Riv_Brondal(
        ambiente_.connessione(), {scuola, quale, shell::RovesciaData(carico), numero, Dt_Rif_Rinnovo});
    // One record is enough for the key. Its fields are copied into a map because the recordset
    // ends with this block, while the columns below still need them.
    if (!rs.eof()) {
      QVariantMap m;
      for (const char* c : {"fn_riv_num_inv_ori", "fs_riv_data_riv", "fn_riv_val_ori", "fn_riv_val_riv",
                            "fs_riv_tipo_riv", "fs_riv_anni_riv", "fs_riv_perc_riv", "fs_riv_note"})
        m[QString::fromLatin1(c)] = rs.value(QString::fromLatin1(c));
      risultato = m;
    }
  } catch (const std::exception& e) {
    inventory::Mostra_Errore_Ripresa(ambiente_, QStringLiteral("RigaDiStampa_da_Rivalutazioni"), e, false);
  }
  // Reads through the optional without a test, so this and numeroRiv may be called only where a
  // result is known to exist; each column below checks that first.
  const auto r = [&risultato](const char* c) {
    const QVariant v = risultato->value(QString::fromLatin1(c));
    return v.isNull() ? QString() : v.toString();
  };
  const auto numeroRiv = [&r](const char* c) { return Numero_Riv_Brondal(r(c)).value_or(0); };
  int mancante = 0;
  QString descrizione;
  inventory::Leggi_Id_Articolo_Su_Origine(ambiente_, Scuola_Lavoro[0], 2, mancante,
                                          long(Gen.value(QStringLiteral("fn_inv_art_id")).toLongLong()),
                                          descrizione);
  const QString& campi = Campi_In_Stampa[0];
  // The same walk over the codes as in the heading, so cells and titles line up.
  for (qsizetype p = 0; p + 1 < campi.size(); p += 2) {
    const int codice = campi.mid(p, 2).toInt();
    if (codice < 0 || codice > 12) continue;
    QString valore;
    int tipo = tipi::Testo_Sinistra;
    switch (codice) {
      case 0: valore = QString::number(PrRiga), tipo = tipi::Testo_Destra; break;
      case 1:
        valore = risultato ? interoDi(risultato->value(QStringLiteral("fn_riv_num_inv_ori"))) : numero;
        tipo = tipi::Testo_Destra;
        break;
      case 2: valore = descrizione; break;
      case 3: valore = carico; break;
      case 4: valore = risultato ? Data_Dritta(r("fs_riv_data_riv")) : QString(); break;
      case 5:
        // Without a stored result, or for an asset revalued before, the load value is the amount
        // in the record; otherwise it is the original value saved with the result. The load total
        // further down makes the same choice, so column and sum agree.
        valore = !risultato || Gia_Riv == 1 ? platform::text::valueToText(importo)
                                            : testoNumero(numeroRiv("fn_riv_val_ori"));
        tipo = tipi::Numero;
        break;
      case 6:
        // Without a result the cell stays blank, which sets it apart from a revalued value of 0.
        if (risultato) valore = testoNumero(numeroRiv("fn_riv_val_riv")), tipo = tipi::Numero;
        break;
      case 7: valore = testoNumero(Val_Storico), tipo = tipi::Numero; break;
      case 8: valore = Dt_Acq_Storico; break;
      case 9:
        if (!risultato) {
          valore = QStringLiteral("Ness.");
        } else {
          // The stored letter is turned into a word that fits the five-character column; an
          // unknown letter leaves it blank.
          const QString t = r("fs_riv_tipo_riv");
          valore = t == QLatin1String("S")   ? QStringLiteral("Stima")
                   : t == QLatin1String("C") ? QStringLiteral("Coeff")
                   : t == QLatin1String("A") ? QStringLiteral("Ammor")
                                             : QString();
        }
        break;
      case 10:
        if (risultato) {
          // For an asset revalued before, the years run from the load date to the renewal: a
          // result dated 2011 and a load on 31/12/2001 give 10. Otherwise the years saved with the
          // result are printed.
          valore = Gia_Riv == 1
                       ? QString::number(r("fs_riv_data_riv").left(4).toInt() - carico.right(4).toInt())
                       : r("fs_riv_anni_riv").trimmed();
          tipo = tipi::Testo_Destra;
        }
        break;
      case 11:
        if (risultato) {
          // The stored percentage covers the whole period and is printed per year: 30 over 10
          // years shows 3. The test on the years avoids a division by zero and prints 0 instead.
          const double anni = numeroRiv("fs_riv_anni_riv");
          if (anni > 0) {
            valore = testoNumero(numeroRiv("fs_riv_perc_riv") / anni);
            tipo = tipi::Numero;
          } else {
            valore = QStringLiteral("0");
          }
        }
        break;
      case 12: valore = risultato ? r("fs_riv_note") : QStringLiteral("Articolo non trattato"); break;
      default: break;
    }
    // The width is looked up by column code, and the closing separator belongs to each cell, so a
    // blank value still fills its column.
    Riga += output::FormattaStringa(ambiente_, valore, tipo, Lunghezze_Area_1[std::size_t(codice)]) + Br;
  }
  // An asset without a result counts in the number of assets and in the load total, and adds
  // nothing to the other two sums.
  ++Tot_Beni;
  if (!risultato) {
    Tot_Carico += numeroDi(importo);
  } else {
    Tot_Carico += Gia_Riv == 1 ? numeroDi(importo) : numeroRiv("fn_riv_val_ori");
    Tot_Storico += Val_Storico;
    Tot_Rivalutato += numeroRiv("fn_riv_val_riv");
  }
}

void QVMARIIN::RigaDiStampa_Da_Totali(QString& Riga) {
  Riga = QStringLiteral("|");
  const QString& campi = Campi_In_Stampa[0];
  // Walks the same codes with the same widths as the asset rows; columns without a total get a
  // blank cell, which keeps the sums under their columns.
  for (qsizetype p = 0; p + 1 < campi.size(); p += 2) {
    const int codice = campi.mid(p, 2).toInt();
    if (codice < 0 || codice > 12) continue;
    QString valore;
    int tipo = tipi::Testo_Sinistra;
    switch (codice) {
      case 0: valore = QString::number(Tot_Beni), tipo = tipi::Testo_Destra; break;
      case 1: tipo = tipi::Testo_Destra; break;
      case 2: valore = QStringLiteral("TOTALI"); break;
      case 5: valore = testoNumero(Tot_Carico), tipo = tipi::Numero; break;
      case 6: valore = testoNumero(Tot_Rivalutato), tipo = tipi::Numero; break;
      case 7: valore = testoNumero(Tot_Storico), tipo = tipi::Numero; break;
      default: break;
    }
    Riga += output::FormattaStringa(ambiente_, valore, tipo, Lunghezze_Area_1[std::size_t(codice)]) + Br;
  }
}

}  // namespace inventory::revaluation
