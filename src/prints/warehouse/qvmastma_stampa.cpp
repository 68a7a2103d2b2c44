// The run of a warehouse print: the checks of OK, the heading, the record loop over the articles
// with their movements, the article lines, the totals and the summary by movement type.

#include "output/dispositivo.h"
#include "output/formatta.h"
#include "output/impaginazione.h"
#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/text/value.h"
#include "prints/warehouse/qvmastma.h"
#include "shell/date.h"
#include "shell/globali.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"

#include <QDate>

#include <algorithm>
#include <functional>
#include <optional>

namespace prints::warehouse {

namespace {

const QString kGenerazione = QStringLiteral(
    "La verifica della <UBICAZIONE ARTICOLI> genera nell'archivio Reparti/Ubicazioni le Ubicazioni non "
    "codificate. Prima di proseguire si consiglia di eseguire una copia del Data Base di Voved. Prosegui ?");

// The index is the movement type itself, so slot 0 stays empty and Stampa_Riepilogo counts from 1
// to 7. Labels are padded to 25 characters: with a 12-wide amount and the separator that makes 38,
// the length of "MERCE IN INGRESSO         Costo netto|", so the amounts stand under their
// headings. A new label must keep the 25 characters, here and in kUscita.
const char* const kIngresso[8] = {"",
                                  "1 - GIACENZA INIZIALE    ",
                                  "2 - ACQUISTO             ",
                                  "3 - VERSAMENTI           ",
                                  "4 - PASSAGGI ALTRI ENTI  ",
                                  "5 - RETTIFICHE           ",
                                  "6 -                      ",
                                  "7 -                      "};
const char* const kUscita[8] = {"",
                                "1 - PRELEVAMENTI         ",
                                "2 - RESO A FORNITORE     ",
                                "3 - VENDITA              ",
                                "4 - ALIENAZIONE          ",
                                "5 - ALIENAZIONE          ",
                                "6 - RETTIFICHE           ",
                                "7 - ALTRI MAGAZZINI      "};

// Every movement of a year, grouped by article and school (in capitals, as the article's own read
// compares the school), in the order of that read. The constant leads the movement's fields, so that
// a movement whose date is Null still counts as a row.
const QString kMovimentiAnno = QStringLiteral(
    "SELECT fn_movdt_art_id, UPPER(fs_movdt_sc), 1 AS uno, fd_movdt_data, fs_movdt_tipo, fs_movdt_carscar, "
    "fn_movdt_qua, fn_movdt_imp, fn_movdt_iva FROM tb_mag_movdt WHERE fs_movdt_anno = ? ORDER BY 1, 2, "
    "fi_movdt_id");

// The year's movements of a run, read by one query the first time an article asks for its own.
struct Movimenti_Corsa {
  // Set before the query is run, not after. If the read throws, righe stays null and letti stays
  // true, so the big query is not tried again for each article and the articles read their own
  // movements.
  bool letti = false;
  QString anno;
  // A borrowed pointer to rows kept by the run's memo; null means the year's rows could not be
  // had.
  const output::Righe_Per_Chiave* righe = nullptr;
};

// An exception that is not a platform::Errore carries no number, so it gets Errore_Interno.
// Callers can then compare the result with the platform codes without looking at the type first.
long numeroDi(const std::exception& e) {
  const auto* errore = dynamic_cast<const platform::Errore*>(&e);
  return errore != nullptr ? errore->numero() : shell::Errore_Interno;
}

QString descrizioneDi(const std::exception& e) {
  const auto* errore = dynamic_cast<const platform::Errore*>(&e);
  return errore != nullptr ? errore->descrizione() : QString::fromUtf8(e.what());
}

// The message of a column that failed in a line builder.
void erroreCampo(platform::Ambiente& ambiente, int codice, const QString& nomeSub, const std::exception& e) {
  // The message does not end the line: both line builders call this and then go on with the next
  // column code.
  ambiente.host().messageBox(QStringLiteral("Si è verificato un errore sul campo ") + shell::Str(codice) +
                                 QStringLiteral(" della Sub ") + nomeSub +
                                 QStringLiteral(".L'elaboraz.ne riprende dal campo successivo:") +
                                 shell::ACapo + shell::Str(numeroDi(e)) + QStringLiteral("-") +
                                 descrizioneDi(e),
                             platform::mb::Critical);
}

// The part of a list entry before its first "-": the code of a code list.
QString codiceVoce(const QString& voce) {
  // The entry "AB-Carta" gives "AB", and an entry without a dash is returned whole. The result is
  // not trimmed, which matters where it is compared as text, as for the category in
  // Filtra_Articoli.
  const qsizetype trattino = voce.indexOf(QLatin1Char('-'));
  return trattino < 0 ? voce : voce.left(trattino);
}

}  // namespace

// The order of the steps matters: the device is chosen before the heading is built, since the
// heading starts its lines differently for a printer, and the heading is built before the device
// is opened, since its rule line gives the width. Only then does the record loop run, followed by
// the close. The early returns come before the loop, so a refused run leaves no half-opened print
// behind it.
void QVMASTMA::Tasto_CmdOk() {
  output::Stato_Dispositivo& d = output::dispositivo(ambiente_);
  const QString nomeSub = QStringLiteral("Tasto_CmdOk");
  const auto info = [this](const QString& testo) {
    host().messageBox(testo, platform::mb::Information, caption());
  };
  // An exception ends only the step that raised it: it is told and the method goes on to the next
  // step. What a later step needs must therefore have a usable value even when the step that sets
  // it has failed.
  const auto passo = [this, &nomeSub](const std::function<void()>& azione) {
    try {
      azione();
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(ambiente_, nomeSub, e);
    }
  };

  d.Tipo_Carattere_Richiesto.clear();
  setStatusText(QString());
  if (Ver_Ubicaz.isTicked()) {
    // The check creates locations and takes numbers of one school: it needs one.
    if (Scuola_Sel.text().isEmpty()) {
      info(QStringLiteral(
          "Per la verifica delle ubicazioni occorre scegliere l'Istituto. Impossibile proseguire"));
      Scuola_Sel.setFocus();
      return;
    }
    if (host().messageBox(kGenerazione, platform::mb::YesNo, QStringLiteral("Generazione Ubicazioni")) !=
        platform::mb::Yes) {
      Anno_Sel.setFocus();
      return;
    }
    // The location check goes to the screen whatever device was chosen. This has to come before
    // the options are read into Tipo_Dispositivo further down.
    dstampa(1).setValue(true);
    cambiaDispositivo(1);
  }
  passo([this] {
    // The flag is lowered only after the lengths are saved. If Salva_Len_Campi throws, OkVrCam
    // stays 1 and the next OK tries again.
    if (OkVrCam == 1) {
      Salva_Len_Campi();
      OkVrCam = 0;
    }
  });
  // Here the code stands after the last dash, unlike the other lists, where it stands before the
  // first: "Aula-Nord-12" gives "12". An entry without a dash leaves "0". Filtra_Articoli compares
  // this value as a number.
  Cod_Ubicaz = QStringLiteral("0");
  const QString ubicazione = Ubicazione_Sel.text();
  if (!ubicazione.isEmpty() && ubicazione.contains(QLatin1Char('-')))
    Cod_Ubicaz = ubicazione.mid(ubicazione.lastIndexOf(QLatin1Char('-')) + 1);

  output::Stampa_Finestra finestra{QString(), caption()};
  passo([&] {
    d.Separatore = Br;
    if (dstampa(0).value()) {
      d.Tipo_Dispositivo = output::Dispositivo_Stampante;
    } else if (dstampa(1).value()) {
      d.Tipo_Dispositivo = output::Dispositivo_Video;
    } else {
      d.Tipo_Dispositivo = output::Dispositivo_File;
    }
    finestra.Nome_File_Proposto = output::Nome_File_Stampa_Data(
        QStringLiteral("Stampa_Magazzino"),
        QDate::fromString(Data_Stampa.text(), QStringLiteral("dd/MM/yyyy")), Br);
  });
  passo([this] { PreparaIntestazione(); });
  const QString& regola = Righe_Intestazione[5];
  if (regola.isEmpty() || regola == QLatin1String("|")) {
    host().beep();
    info(QStringLiteral("Non è stato selezionato nessun dato da stampare. Impossibile proseguire"));
    Anno_Sel.setFocus();
    return;
  }
  int risposta = 0;
  // Starting from -1 makes an Init_Dispositivo that throws count as a failed opening: passo tells
  // the error and the test below ends the run.
  int esito = -1;
  passo([&] { esito = output::Init_Dispositivo(ambiente_, int(regola.size()), risposta, finestra); });
  if (esito == -1 || risposta == 2) return;
  output::Colonne_Dispositivo(ambiente_, Tipi_Colonne);

  const platform::WorkScope attesa(host(), caption());
  // The page count doubles as the sign that something was printed. StampaIntestazione raises it
  // for pages and Stampa_Riga sets it to 1 for a file, so 0 after the loop means that no article
  // passed the selections.
  npag = 0;
  passo([this] { EsaminaRecord(); });
  if (npag == 0) {
    host().beep();
    info(QStringLiteral("Non Ci Sono Elementi che soddisfano le selezioni programmate."));
  }
  passo([this] { Chiudi_dispositivo(); });
  // Cleared only after Chiudi_dispositivo, which needs the number of printed articles to decide on
  // its closing message.
  PrRiga = 0;
  passo([this] { output::Ripristina_Carattere(ambiente_); });
}

// ---- Heading and page ---------------------------------------------------------------------------

void QVMASTMA::PreparaIntestazione() {
  // Of the heading lines, 5 is the rule, 6 the column titles, 4 the selections in words and 2
  // takes the sheet number at each page. Tipi_Colonne is filled in the same pass, so its entries
  // follow the order of the printed columns.
  auto& r = Righe_Intestazione;
  const output::Stato_Dispositivo& d = output::dispositivo(ambiente_);
  r.fill(QString());
  const QString inizio = d.Tipo_Dispositivo == output::Dispositivo_Stampante ? Br : QString();
  r[5] = inizio;
  r[6] = inizio;
  Tipi_Colonne.clear();
  const QString& campi = Campi_In_Stampa[0];
  // The chosen columns are a string of two-character codes: "031920" means columns 3, 19 and 20,
  // in that order. A single character left over at the end is ignored.
  for (qsizetype p = 0; p + 1 < campi.size(); p += 2) {
    const int codice = int(shell::Valore_Iniziale(campi.mid(p, 2)));
    if (codice < 0 || codice >= int(Lunghezze_Area_1.size()))
      throw platform::Errore(platform::codici::IndiceFuoriIntervallo);
    // A negative length counts as 0, which leaves only the separator for that column. The title is
    // padded and then cut, so "Codice" becomes "Codi" at width 4 and "Codice  " at width 8, and
    // the titles keep step with the rule.
    const int w = std::max(Lunghezze_Area_1[std::size_t(codice)], 0);
    r[5] += QString(w, QLatin1Char('-')) + Br;
    r[6] += (Titolo_Campo_Articolo(codice) + QString(w, QLatin1Char(' '))).left(w) + Br;
    Tipi_Colonne.append(Tipo_Campo_Articolo(codice));
  }
  if (r[5] == QLatin1String("|") || dstampa(2).value()) return;

  const int larghezza = output::Imposta_Larghezza_Colonne(ambiente_, r, Br);
  r[8].clear();
  const shell::Globali& g = shell::globali(ambiente_);
  QString scuola;
  if (!Scuola_Sel.text().isEmpty())
    Leggi_Id_Scuola_Istituto(Scuola_Sel.text().left(4), scuola);
  else
    scuola = g.Cod_Mec_Scuola + QStringLiteral(" - Cod.Fisc.") + g.Cod_Fis_Scuola;
  output::Righe_Scuola(r, larghezza, scuola);

  QString& r4 = r[4];
  r4 = QStringLiteral("Stampa Articoli") + QStringLiteral(" Anno: ") + Anno_Sel.text();
  r4 += N_I(0).value()   ? QStringLiteral(" Non Inventariabili")
        : N_I(1).value() ? QStringLiteral(" Inventariabili")
                         : QStringLiteral(" Tutti");
  if (!DtIn().isEmpty()) r4 += QStringLiteral("Movimentati Dal: ") + DtIn();
  if (!DtFi().isEmpty()) r4 += QStringLiteral(" Al: ") + DtFi();
  if (!Cat_Sel.text().isEmpty()) r4 += QStringLiteral(" Categoria:") + Cat_Sel.text();
  if (!Macro_Sel.text().isEmpty()) r4 += QStringLiteral(" Macro Articolo.:") + Macro_Sel.text();
  if (!Settori_Sel.text().isEmpty()) r4 += QStringLiteral(" Settore Merceologico:") + Settori_Sel.text();
  if (!Ubicazione_Sel.text().isEmpty()) r4 += QStringLiteral(" Ubicazione:") + Ubicazione_Sel.text();
  if (T_E(1).value()) r4 += QStringLiteral(" Esistenza > di 0");
  if (T_E(2).value()) r4 += QStringLiteral(" Esistenza = a 0");
  if (T_E(3).value()) r4 += QStringLiteral(" Esistenza < di 0");
  if (Scorta(0).isTicked())
    r4 += QStringLiteral(" Sotto Scorta Minima");
  else if (Scorta(1).isTicked())
    r4 += QStringLiteral(" Sopra Scorta Massima");
}

void QVMASTMA::StampaIntestazione() {
  ++npag;
  output::Numera_Foglio(Righe_Intestazione[2], npag);
  Cr = output::Inizia_Pagina(ambiente_, Righe_Intestazione, Primst, Br);
}

void QVMASTMA::Stampa_Riga(QString& riga) {
  Controlla_Lunghezza_Riga(riga);
  // Cr starts a run at 0, so the first line already takes it to -1 and opens a page. If the page
  // then gives 50, the second decrement counts the waiting line and leaves 49. The fiftieth line
  // brings Cr to 0, and the fifty-first opens the next page.
  --Cr;
  if (Cr < 0) {
    if (!dstampa(2).value()) {
      StampaIntestazione();
      --Cr;
    } else {
      // On a file only its being below 0 matters: the titles go before the first line.
      Cr = -1;
      // Primst lets the titles through once per run. Setting npag to 1 is what tells Tasto_CmdOk
      // that the file received something.
      if (Primst == 0) {
        Primst = 1;
        npag = 1;
        Output_Riga(Righe_Intestazione[6]);
      }
    }
  }
  Output_Riga(riga);
}

void QVMASTMA::Controlla_Lunghezza_Riga(QString& riga) {
  // A failure here is told and not passed on, so the caller still writes the line, at whatever
  // length it has by then.
  try {
    // The width of the run as the device opened it: 80 after "Yes" to the 80 columns.
    output::Completa_Riga(ambiente_, riga, Br);
  } catch (const std::exception& e) {
    host().messageBox(QStringLiteral("Si è verificato un errore nella Sub") +
                          QStringLiteral("Controlla_Lunghezza_Riga") +
                          QStringLiteral(".L'elaboraz.ne riprende dal campo successivo:") + shell::ACapo +
                          shell::Str(numeroDi(e)) + QStringLiteral("-") + descrizioneDi(e),
                      platform::mb::Critical);
  }
}

void QVMASTMA::Output_Riga(const QString& riga) {
  // With a tab as separator the rule of dashes is dropped here, so callers can send it without
  // asking how the columns are separated.
  if (Br == QLatin1String("\t") && riga == Righe_Intestazione[5]) return;
  output::Scrive_Riga_Dispositivo(ambiente_, Br, riga);
}

void QVMASTMA::Stampa_Fine_Pagina() {
  // This closing line goes through Stampa_Riga, so it is counted like an article line and opens a
  // new page by itself when the current one is full.
  QString riga =
      output::dispositivo(ambiente_).Tipo_Dispositivo == output::Dispositivo_Stampante ? Br : QString();
  riga += QStringLiteral("Data di Stampa:") + Data_Stampa.text() + QStringLiteral(" -Tipo Stampa: ") +
          Stampa_Sel.text();
  Stampa_Riga(riga);
}

void QVMASTMA::Chiudi_dispositivo() {
  const bool completa = output::Chiudi_Disp_Stampa(ambiente_, Br);
  // The closing message is for the printer and the file; a run on the screen ends without it, as
  // does one that printed no article.
  if (completa && PrRiga > 0 && (dstampa(0).value() || dstampa(2).value())) {
    host().beep();
    host().messageBox(output::Testo_Fine_Elaborazione(ambiente_), platform::mb::Information, caption());
  }
}

// ---- The record loop ----------------------------------------------------------------------------

void QVMASTMA::EsaminaRecord() {
  const output::Stato_Dispositivo& d = output::dispositivo(ambiente_);
  const QString nomeSub = QStringLiteral("EsaminaRecord");
  const auto passo = [this, &nomeSub](const std::function<void()>& azione) {
    try {
      azione();
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(ambiente_, nomeSub, e);
    }
  };
  const QString inizio = d.Tipo_Dispositivo == output::Dispositivo_Stampante ? Br : QString();
  // These members outlive a run, so each one starts them again. Cr at 0 is what makes the first
  // line open a page, and PrRiga both numbers the articles and decides later whether there are
  // totals to print.
  PrRiga = 0;
  Primst = 0;
  Cr = 0;
  Somme.Azzera_Tutto();
  Creazione_Fermata = false;
  Contatore_Mancante_Detto = false;
  // The code tables and the year's movements are read once per run; the articles and the counter,
  // which the run writes, never through it.
  output::Memo_Letture::Corsa memoDellaCorsa(ambiente_);

  try {
    // The whole article table is read and the selections are applied in code, row by row. A failed
    // read has to leave the method, because the loop below has nothing to walk through; that is
    // why it is not run through passo.
    Gen = ambiente_.connessione().query(QStringLiteral("SELECT * FROM tb_mag_art ORDER BY fn_art_id"));
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, nomeSub, e);
    return;
  }
  const int articoli = Gen.recordCount();
  int letti = 0;
  while (!Gen.eof()) {
    if (++letti % 50 == 0) {
      host().progress(letti, articoli);
      host().doEvents();
    }
    int salta = 0;
    Filtra_Articoli(salta);
    if (salta == 1) {
      // The move must come before continue. Without it the loop would meet the same rejected
      // article for ever.
      passo([this] { Gen.moveNext(); });
      continue;
    }
    // The description is thrown away: the read is made for the check of the location alone. It
    // stands before the stock and reorder tests, so an article that those leave out of the print
    // still has its location checked.
    passo([this] {
      if (!Ver_Ubicaz.isTicked() || Gen.isNull(QStringLiteral("fs_art_ubicaz"))) return;
      const QString testo = Gen.text(QStringLiteral("fs_art_ubicaz")).trimmed();
      QString descrizione;
      if (!testo.isEmpty()) Leggi_Id_Rep_Ubicazioni(testo, descrizione);
    });
    // The three calls belong in this order: clear the previous article's figures, add up this
    // one's movements, then take the stock. Without the clearing, an article with no movements
    // would show the figures of the one before it.
    Somme.Azzera_Articolo();
    Movimenti_Articolo();
    const double giacenza = Somme.Giacenza();

    // Each option throws out what does not match it: a stock of 0 is left out by options 1 and 3
    // and kept by option 2, while -3 is kept only by option 3. With none of the three chosen, the
    // stock does not matter.
    bool esclusa = (T_E(1).value() && !(giacenza > 0)) || (T_E(2).value() && giacenza != 0) ||
                   (T_E(3).value() && !(giacenza < 0));
    // An article whose limit is Null skips the test and stays in the print. With a minimum of 10,
    // a stock of 9 is printed and 10 is not; with a maximum of 20, a stock of 20 is printed and 19
    // is not.
    if (!esclusa && Scorta(0).isTicked() && !Gen.isNull(QStringLiteral("fn_art_scmin"))) {
      const double minima = Gen.value(QStringLiteral("fn_art_scmin")).toDouble();
      esclusa = minima != 0 ? giacenza >= minima : giacenza + minima == 0;
    }
    if (!esclusa && Scorta(1).isTicked() && !Gen.isNull(QStringLiteral("fn_art_scmax"))) {
      const double massima = Gen.value(QStringLiteral("fn_art_scmax")).toDouble();
      esclusa = massima != 0 ? giacenza < massima : true;
    }
    if (!esclusa && Pilota.isTicked()) {
      const int risposta = host().messageBox(
          QStringLiteral("Vuoi stampare l'articolo ") +
              shell::Str(Gen.value(QStringLiteral("fn_art_id")).toLongLong()) + QStringLiteral(" - ") +
              Gen.text(QStringLiteral("fs_art_desc")) + QStringLiteral(" ?"),
          platform::mb::YesNoCancel, QStringLiteral("Stampa Pilotata"));
      // Cancel stops the loop, not the print: the lines already written still get their totals,
      // summary and closing line.
      if (risposta == platform::mb::Cancel) break;
      esclusa = risposta == platform::mb::No;
    }
    if (!esclusa) {
      // Raised before the line is built, because column 0 prints it: the first printed article is
      // number 1, and skipped articles leave no gap in the numbering.
      ++PrRiga;
      QString riga = inizio;
      if (!Campi_In_Stampa[0].isEmpty()) passo([&] { RigaDiStampa_da_Articoli(riga); });
      passo([&] { Stampa_Riga(riga); });
      // The rule is written without asking for a page, so that it stays under its article, and its
      // line is counted by hand. If that takes Cr below 0, the next Stampa_Riga opens the page.
      if (Riga_Sep.isTicked()) {
        passo([this] { Output_Riga(Righe_Intestazione[5]); });
        --Cr;
      }
    }
    passo([this] { Gen.moveNext(); });
  }
  if (articoli > 0) host().progress(articoli, articoli);
  Gen.close();
  Somme.Azzera_Articolo();
  if (PrRiga > 0 && !dstampa(2).value()) {
    QString riga;
    passo([&] { Stampa_Totali(riga); });
    passo([&] { Stampa_Riepilogo(riga); });
    passo([this] { Stampa_Fine_Pagina(); });
  }
}

void QVMASTMA::Filtra_Articoli(int& salta) {
  salta = 0;
  try {
    const auto nullo = [this](const char* colonna) { return Gen.isNull(QString::fromLatin1(colonna)); };
    const auto testo = [this](const char* colonna) { return Gen.text(QString::fromLatin1(colonna)); };
    const auto numero = [this](const char* colonna) {
      return Gen.value(QString::fromLatin1(colonna)).toDouble();
    };
    const QString scuola = Scuola_Sel.text();
    // The list entry starts with the four characters of the school code. An article with a Null
    // school passes whatever school is chosen, whereas a Null category, group, sector or location
    // is rejected as soon as that selection is made.
    if (!scuola.isEmpty() && !nullo("fs_art_sc") && testo("fs_art_sc") != scuola.left(4)) {
      salta = 1;
      return;
    }
    if (const QString voce = Cat_Sel.text(); !voce.isEmpty()) {
      if (nullo("fs_art_cat_id") || testo("fs_art_cat_id") != codiceVoce(voce)) {
        salta = 1;
        return;
      }
    }
    const std::pair<const platform::ComboBox*, const char*> numerici[] = {{&Macro_Sel, "fi_art_mac_id"},
                                                                          {&Settori_Sel, "fi_art_set_id"}};
    for (const auto& [lista, colonna] : numerici) {
      const QString voce = lista->text();
      if (voce.isEmpty()) continue;
      // These two codes are numbers in the table, so both sides are compared as numbers: the entry
      // "7-Legno" matches a column holding 7.
      if (nullo(colonna) || numero(colonna) != shell::Valore_Iniziale(codiceVoce(voce))) {
        salta = 1;
        return;
      }
    }
    if (!Ubicazione_Sel.text().isEmpty()) {
      if (nullo("fs_art_ubicaz") ||
          shell::Valore_Iniziale(testo("fs_art_ubicaz")) != shell::Valore_Iniziale(Cod_Ubicaz)) {
        salta = 1;
        return;
      }
    }
    // An article with a Null type passes under either choice; only a type that is present and
    // different is rejected.
    if (!N_I(2).value() && !nullo("fs_art_tipo")) {
      const QString tipo = testo("fs_art_tipo");
      if ((N_I(0).value() && tipo != QLatin1String("N")) || (N_I(1).value() && tipo != QLatin1String("I"))) {
        salta = 1;
        return;
      }
    }
    // This print also writes to the archive. The update stands after all the selections, so only
    // articles that passed them are touched, and it has its own catch so that a failed write is
    // told without dropping the article from the print.
    if (N_I(1).value() && nullo("fs_art_f_fac")) {
      // One column of one article, by its key: the rest of the row stays as the host wrote it.
      try {
        ambiente_.connessione().execute(
            QStringLiteral("UPDATE tb_mag_art SET fs_art_f_fac = ? WHERE fn_art_id = ?"),
            {QStringLiteral("N"), Gen.value(QStringLiteral("fn_art_id"))});
      } catch (const std::exception& e) {
        shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Filtra_Articoli"), e);
      }
    }
  } catch (const platform::Errore& e) {
    // An article whose fields cannot be read is left out rather than printed on half-made tests.
    // The lack of a current record is the one error that skips it without a message.
    salta = 1;
    if (e.numero() != platform::codici::NessunRecordCorrente)
      shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Filtra_Articoli"), e);
  }
}

void QVMASTMA::Leggi_Id_Scuola_Istituto(const QString& id, QString& testo) {
  try {
    platform::db::Recordset rs = ambiente_.connessione().query(
        QStringLiteral(
            "SELECT fs_user_tipo, fs_user_nome, fs_user_cod_mec FROM tb_usr_user WHERE fs_user_id = ?"),
        {id});
    // Thrown so that an unknown id is told like a failed query. The text is assigned only after
    // the reads, so the caller keeps what it passed in; on success that earlier text ends up in
    // the middle of the new one.
    if (rs.eof()) throw platform::Errore(platform::codici::NessunRecordCorrente);
    testo = rs.text(QStringLiteral("fs_user_tipo")) + QStringLiteral(" - ") +
            rs.text(QStringLiteral("fs_user_nome")) + QStringLiteral(" - ") + testo +
            QStringLiteral(" - Cod.Mec.:") + rs.text(QStringLiteral("fs_user_cod_mec"));
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Id_Scuola_Istituto"), e);
  }
}

std::optional<platform::db::Recordset> QVMASTMA::Movimenti_Della_Corsa(const QVariant& articolo,
                                                                       const QVariant& scuola) {
  // The object belongs to the run opened in EsaminaRecord. An empty result from this method is not
  // an error: it tells Movimenti_Articolo to run the query for the single article.
  auto* corsa = output::memo_letture(ambiente_).dellaCorsa<Movimenti_Corsa>();
  // A Null part matches no movement in the article's own read; its text would not tell it from "".
  if (corsa == nullptr || articolo.isNull() || scuola.isNull()) return std::nullopt;
  // The year is compared as well, so rows read for one year are never used once the year on the
  // form is another.
  if (!corsa->letti || corsa->anno != Anno_Sel.text()) {
    corsa->letti = true;
    corsa->anno = Anno_Sel.text();
    corsa->righe =
        output::memo_letture(ambiente_).righe(ambiente_.connessione(), kMovimentiAnno, {corsa->anno}, 0, 2);
  }
  if (corsa->righe == nullptr) return std::nullopt;
  // The parts must match the first two columns of kMovimentiAnno in order and form: the article,
  // then the school in capitals. A school "rmis01" is looked up as "RMIS01"; without this it would
  // miss its group.
  const QString chiave = output::Righe_Per_Chiave::Chiave({articolo, platform::text::upperAscii(scuola.toString())});
  // An article without movements among the year's rows, or whose rows came apart, is read on its own,
  // so that whatever its key compares equal to is found as before.
  if (!corsa->righe->conosce(chiave)) return std::nullopt;
  return corsa->righe->righe(chiave);
}

bool QVMASTMA::Movimenti_Articolo() {
  platform::db::Recordset det;
  try {
    const QVariant articolo = Gen.value(QStringLiteral("fn_art_id"));
    const QVariant scuola = Gen.value(QStringLiteral("fs_art_sc"));
    // Both sources have the same column names for what is read below, and the loop reads by name,
    // so it need not know which one it has. A movement column added to one query has to be added
    // to the other.
    if (auto righe = Movimenti_Della_Corsa(articolo, scuola))
      det = std::move(*righe);
    else
      det = ambiente_.connessione().query(
          QStringLiteral("SELECT fd_movdt_data, fs_movdt_tipo, fs_movdt_carscar, fn_movdt_qua, fn_movdt_imp, "
                         "fn_movdt_iva FROM tb_mag_movdt WHERE fn_movdt_art_id = ? AND fs_movdt_anno = ? AND "
                         "fs_movdt_sc = ? ORDER BY fi_movdt_id"),
          {articolo, Anno_Sel.text(), scuola});
  } catch (const std::exception& e) {
    // Said once; the article keeps the figures summed so far.
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Movimenti_Articolo"), e);
    return false;
  }
  if (det.eof()) return false;
  const QString nomeSub = QStringLiteral("Somma_Movimenti_Articolo");
  const auto errore = [this, &nomeSub](const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente_, nomeSub, e);
  };
  const bool soloCarichi = Solo_Carichi.isTicked();
  try {
    while (!det.eof()) {
      Movimento_Magazzino m;
      // A Null date leaves the movement's date as it was created; the row is still passed to
      // Somma, which gets the period limits along with it.
      if (!det.isNull(QStringLiteral("fd_movdt_data")))
        m.data = shell::RovesciaData(det.text(QStringLiteral("fd_movdt_data")));
      m.tipo = det.text(QStringLiteral("fs_movdt_tipo"));
      m.carscar = det.text(QStringLiteral("fs_movdt_carscar"));
      m.quantita = det.value(QStringLiteral("fn_movdt_qua"));
      m.importo = det.value(QStringLiteral("fn_movdt_imp"));
      m.iva = det.value(QStringLiteral("fn_movdt_iva"));
      Somme.Somma(m, DtIn(), DtFi(), soloCarichi, errore);
      det.moveNext();
    }
  } catch (const std::exception& e) {
    // An error while reading the rows ends the sum for this article only. What was added before it
    // stays, and the result is still true because there were movements.
    shell::Mostra_Errore_Sub(ambiente_, nomeSub, e);
  }
  return true;
}

// ---- Lines ------------------------------------------------------------------------------------

void QVMASTMA::Leggi_Id_Codice(const QString& tabella, const QStringList& chiavi, const QStringList& valori,
                               const QString& colonna, const QString& nomeSub, bool mancanteSegnalato,
                               QString& descrizione) {
  // A Null description clears it; a missing code is told only where asked.
  const auto segnala = [&](const platform::Errore& e) {
    // The two cases differ in what the caller keeps. A Null description is cleared and told; a
    // missing code leaves the description untouched and is told only if mancanteSegnalato is true,
    // as it is for groups and sectors but not for categories.
    if (e.numero() == platform::codici::UsoNonValidoNull) descrizione.clear();
    if (e.numero() == platform::codici::NessunRecordCorrente && !mancanteSegnalato) return;
    shell::Mostra_Errore_Sub(ambiente_, nomeSub, e);
  };
  try {
    // A missing code is kept for the run too: the run writes no code table, so each line would only
    // find it missing again, and the kept answer still gives the error that is told.
    const output::Lettura_Codice lettura = output::memo_letture(ambiente_).leggi(
        ambiente_.connessione(), tabella, chiavi, valori, {colonna}, true, true);
    // The read's error and a Null description are told as a thrown one would be, without raising
    // them on every line that names the code.
    if (const std::optional<platform::Errore> errore = lettura.errore(0)) {
      segnala(*errore);
      return;
    }
    const QVariant valore = lettura.valore(0);
    if (valore.isNull()) {
      segnala(platform::Errore(platform::codici::UsoNonValidoNull));
      return;
    }
    descrizione = platform::text::valueToText(valore);
  } catch (const platform::Errore& e) {
    segnala(e);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, nomeSub, e);
  }
}

void QVMASTMA::RigaDiStampa_da_Articoli(QString& riga) {
  const QString nomeSub = QStringLiteral("RigaDiStampa_da_Articoli");
  const QString& campi = Campi_In_Stampa[0];
  // The column codes are the same for every line of a run, so they are parsed again only when the
  // selection string changes: "0319" is kept as 3 and 19.
  if (!Codici_Riga_Articoli.letti || Codici_Riga_Articoli.testo != campi) {
    Codici_Campi letti{campi, true, {}};
    for (qsizetype p = 0; p + 1 < campi.size(); p += 2)
      letti.codici.push_back(int(shell::Valore_Iniziale(campi.mid(p, 2))));
    Codici_Riga_Articoli = std::move(letti);
  }
  const QString scuola = Codice_Scuola();
  for (const int codice : Codici_Riga_Articoli.codici) {
    // The kind passed to FormattaStringa: 0 for text, 1 for the line number and the article id, 2
    // for quantities and amounts. The lambda numero sets 2 by itself, so the cases that use it
    // assign only the value.
    int tipo = 0;
    QString valore;
    try {
      const auto testo = [this](const char* colonna) { return Gen.text(QString::fromLatin1(colonna)); };
      const auto nullo = [this](const char* colonna) { return Gen.isNull(QString::fromLatin1(colonna)); };
      const auto numero = [this, &tipo](double v) {
        tipo = 2;
        return Testo_Numero_Magazzino(v);
      };
      const auto& pr = Somme.Progressivi_Articolo;
      switch (codice) {
        case 0:
          tipo = 1;
          valore = QString::number(PrRiga);
          break;
        case 1:
          tipo = 1;
          valore = testo("fn_art_id");
          break;
        case 2: valore = testo("fs_art_cod"); break;
        case 3: valore = testo("fs_art_desc"); break;
        case 4: valore = testo("fs_art_ultdesc"); break;
        case 5:
          if (!nullo("fs_art_ubicaz") && !testo("fs_art_ubicaz").trimmed().isEmpty())
            Leggi_Id_Rep_Ubicazioni(testo("fs_art_ubicaz").trimmed(), valore);
          break;
        case 6:
          if (!nullo("fs_art_cat_id") && !testo("fs_art_cat_id").isEmpty()) {
            QString descrizione;
            Leggi_Id_Codice(
                QStringLiteral("tb_mag_cat"),
                {QStringLiteral("fs_cat_sc"), QStringLiteral("fs_cat_tipo"), QStringLiteral("fs_cat_id")},
                {scuola, testo("fs_art_tipo"), testo("fs_art_cat_id")}, QStringLiteral("fs_cat_desc"),
                QStringLiteral("Leggi_Id_Categorie"), false, descrizione);
            valore = testo("fs_art_cat_id") + QStringLiteral(" - ") + descrizione;
          }
          break;
        case 7:
        case 8: {
          const bool macro = codice == 7;
          const char* colonna = macro ? "fi_art_mac_id" : "fi_art_set_id";
          // Zero counts as no code, like Null, and leaves the column blank. A code that is present
          // but missing from its table still shows its number: 12 prints as "12 - ".
          if (nullo(colonna) || Gen.value(QString::fromLatin1(colonna)).toDouble() == 0) break;
          const QString id = QString::number(qRound64(Gen.value(QString::fromLatin1(colonna)).toDouble()));
          valore = id + QStringLiteral(" - ");
          QString descrizione;
          Leggi_Id_Codice(macro ? QStringLiteral("tb_mag_mac") : QStringLiteral("tb_mag_set"),
                          macro ? QStringList{QStringLiteral("fs_mac_sc"), QStringLiteral("fi_mac_id")}
                                : QStringList{QStringLiteral("fs_set_sc"), QStringLiteral("fi_set_id")},
                          {scuola, id}, macro ? QStringLiteral("fs_mac_desc") : QStringLiteral("fs_set_desc"),
                          macro ? QStringLiteral("Leggi_Id_MacroArt") : QStringLiteral("Leggi_Id_Settore"),
                          true, descrizione);
          valore += descrizione;
          break;
        }
        case 9: valore = testo("fs_art_um"); break;
        case 10:
          tipo = 2;
          valore = testo("fn_art_iva");
          break;
        case 11: valore = testo("fs_art_forult1_id"); break;
        case 12:
          tipo = 2;
          valore = testo("fn_art_costo_euro");
          break;
        case 13:
          tipo = 2;
          valore = testo("fn_art_scmin");
          break;
        case 14:
          tipo = 2;
          valore = testo("fn_art_scmax");
          break;
        // Columns 15 to 18 come from three figures. With pr[0] = 10, pr[1] = 40 and pr[2] = 15
        // they print 10, 30, 15 and 25, so 15 plus 16 and 17 plus 18 both give pr[1].
        case 15: valore = numero(pr[0]); break;
        case 16: valore = numero(pr[1] - pr[0]); break;
        case 17: valore = numero(pr[2]); break;
        case 18: valore = numero(pr[1] - pr[2]); break;
        case 19: valore = numero(pr[3]); break;
        case 20: valore = numero(pr[4]); break;
        case 21: valore = testo("fs_art_codbarre"); break;
        case 22: valore = testo("fi_art_tbriv_id"); break;
        case 23: valore = testo("fs_art_marca"); break;
        default: break;
      }
    } catch (const std::exception& e) {
      erroreCampo(ambiente_, codice, nomeSub, e);
      // The column is still written after an error, as "0" for a type mismatch and blank
      // otherwise, so the columns after it keep their place.
      valore = numeroDi(e) == platform::codici::TipoNonCorrispondente ? QStringLiteral("0") : QString();
    }
    // A code without a length cannot be laid out, so it is told and adds nothing to the line. A
    // code with a length but no case in the switch prints a blank column.
    if (codice < 0 || codice >= int(Lunghezze_Area_1.size())) {
      erroreCampo(ambiente_, codice, nomeSub, platform::Errore(platform::codici::IndiceFuoriIntervallo));
      continue;
    }
    riga += output::FormattaStringa(ambiente_, valore, tipo, Lunghezze_Area_1[std::size_t(codice)]) + Br;
  }
}

// ---- Totals and summary -----------------------------------------------------------------------

void QVMASTMA::Stampa_Totali(QString& riga) {
  if (!St_Totali.isTicked()) return;
  // The same count as in Stampa_Riga, without its branch for files: EsaminaRecord calls the totals
  // only when the output goes to pages.
  const auto controllaPagina = [this] {
    --Cr;
    if (Cr < 0) {
      StampaIntestazione();
      --Cr;
    }
  };
  controllaPagina();
  // With separators on, the last article has already left a rule above the totals, and a second
  // one would double it.
  if (!Riga_Sep.isTicked()) Output_Riga(Righe_Intestazione[5]);
  riga = output::dispositivo(ambiente_).Tipo_Dispositivo == output::Dispositivo_Stampante ? Br : QString();
  if (!Campi_In_Stampa[0].isEmpty()) Totali_da_Articoli(riga);
  Controlla_Lunghezza_Riga(riga);
  controllaPagina();
  Output_Riga(riga);
  Output_Riga(Righe_Intestazione[5]);
  --Cr;
}

void QVMASTMA::Totali_da_Articoli(QString& riga) {
  const QString& campi = Campi_In_Stampa[0];
  for (qsizetype p = 0; p + 1 < campi.size(); p += 2) {
    const int codice = int(shell::Valore_Iniziale(campi.mid(p, 2)));
    int tipo = 0;
    QString valore;
    // Only column 3, the description, and columns 19 and 20 have something to show. The others are
    // written blank at their own width, so that each total stands under the column it adds up.
    if (codice == 3) {
      valore = QStringLiteral("TOTALE GENERALE");
    } else if (codice == 19 || codice == 20) {
      tipo = 2;
      valore = Testo_Numero_Magazzino(Somme.Calcola_Totale(codice == 19 ? 0 : 1));
    }
    if (codice < 0 || codice >= int(Lunghezze_Area_1.size())) {
      erroreCampo(ambiente_, codice, QStringLiteral("Totali_da_Articoli"),
                  platform::Errore(platform::codici::IndiceFuoriIntervallo));
      continue;
    }
    riga += output::FormattaStringa(ambiente_, valore, tipo, Lunghezze_Area_1[std::size_t(codice)]) + Br;
  }
}

void QVMASTMA::Stampa_Riepilogo(QString& riga) {
  if (!St_Riepilogo.isTicked()) return;
  const QString inizio =
      output::dispositivo(ambiente_).Tipo_Dispositivo == output::Dispositivo_Stampante ? Br : QString();
  riga = inizio + QStringLiteral("MERCE IN INGRESSO         Costo netto| Costo lordo|") +
         QStringLiteral("MERCE IN USCITA           Costo netto| Costo Lordo|");
  Controlla_Lunghezza_Riga(riga);
  Output_Riga(riga);
  const auto importo = [this](double v) {
    return output::FormattaStringa(ambiente_, Testo_Numero_Magazzino(v), output::Tipi_FormattaStringa::Numero,
                                   12) +
           Br;
  };
  for (std::size_t t = 1; t <= 7; ++t) {
    const auto& carichi = Somme.Totali_Carichi[t];
    const auto& scarichi = Somme.Totali_Scarichi[t];
    if (carichi[0] + scarichi[0] == 0) continue;
    // One row pairs the incoming and the outgoing type of the same number, though their names
    // differ: for 3 it is "VERSAMENTI" on the left and "VENDITA" on the right. In each pair
    // element 0 goes under the net cost and element 1 under the gross cost.
    riga = inizio + QString::fromUtf8(kIngresso[t]) + importo(carichi[0]) + importo(carichi[1]) +
           QString::fromUtf8(kUscita[t]) + importo(scarichi[0]) + importo(scarichi[1]);
    // The line is counted before it is written, so a summary that reaches the end of the page goes
    // on under a new page heading.
    --Cr;
    if (Cr < 0) {
      StampaIntestazione();
      --Cr;
    }
    Controlla_Lunghezza_Riga(riga);
    Output_Riga(riga);
  }
}

}  // namespace prints::warehouse
