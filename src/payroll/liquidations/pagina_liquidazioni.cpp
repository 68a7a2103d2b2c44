// The page engine of the liquidation window: every line of a run goes through it.

#include "output/dispositivo.h"
#include "output/impaginazione.h"
#include "output/memo_letture.h"
#include "payroll/liquidations/qvstexli.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "shell/messaggi.h"

namespace payroll::liquidations {

namespace {

// Completes a message with the error's number and description. An exception that is not a platform
// error has no number of its own and takes Errore_Interno.
QString testoErroreCampoLiquidazioni(const QString& inizio, const std::exception& e) {
  const auto* errore = dynamic_cast<const platform::Errore*>(&e);
  return inizio + QStringLiteral(".L'elaboraz.ne riprende dal campo successivo:") + shell::ACapo +
         shell::Str(errore != nullptr ? errore->numero() : shell::Errore_Interno) + QStringLiteral("-") +
         (errore != nullptr ? errore->descrizione() : QString::fromUtf8(e.what()));
}

// With nothing selected the index is negative; this gives empty text instead of asking the list
// for that entry.
QString sceltaListaPagina(const platform::ComboBox& lista) {
  return lista.listIndex() < 0 ? QString() : lista.list(lista.listIndex());
}

}  // namespace

// Cr counts the lines left on the page and is lowered before the line goes out. When it falls
// below 0 a new page starts first, so the heading always precedes the line.
void QVSTEXLI::Stampa_Riga(QString& riga) {
  Stato.Stampato_Qualcosa = 1;
  Controlla_Lunghezza_Riga(riga);
  --Stato.Cr;
  if (Stato.Cr < 0) {
    if (!Su_File()) {
      StampaIntestazione(Stato.Righe_Intestazione);
      // The new page has just set Cr again, and the line about to be printed takes one of its
      // places: 50 free lines become 49.
      --Stato.Cr;
    } else {
      // On a file only its being below 0 matters: it stays there.
      Stato.Cr = -1;
      // A file has no pages: the column titles in row 6 are written once, ahead of the first line,
      // and Primst remembers it.
      if (Stato.Primst == 0) {
        Stato.Primst = 1;
        Output_Riga(Stato.Righe_Intestazione[6]);
      }
    }
  }
  Output_Riga(riga);
}

// The number plays no part: the line is printed at once, in the order of the calls.
void QVSTEXLI::Stampa_Ordina(int /*numero*/, QString& riga) {
  Stampa_Riga(riga);
}

void QVSTEXLI::Output_Riga(const QString& riga) {
  // With a tab as separator the row of dashes is left out, so that it does not land among the
  // data. It is recognised by its text being equal to heading row 5.
  if (Br == QLatin1String("\t") && riga == Stato.Righe_Intestazione[5]) return;
  output::Scrive_Riga_Dispositivo(ambiente_, Br, riga);
}

// The page number is raised before it is written into row 2, so the sheet carries its own number.
// Inizia_Pagina then gives the lines left, which Stampa_Riga counts down.
void QVSTEXLI::StampaIntestazione(output::Righe_Intestazione& righe) {
  ++Stato.npag;
  output::Numera_Foglio(righe[2], Stato.npag);
  Stato.Cr = output::Inizia_Pagina(ambiente_, righe, Stato.Primst, Br);
}

// Completes the line in place. An error is shown and the line still goes out as it stands.
void QVSTEXLI::Controlla_Lunghezza_Riga(QString& riga) {
  try {
    output::Completa_Riga(ambiente_, riga, Br);
  } catch (const std::exception& e) {
    host().messageBox(testoErroreCampoLiquidazioni(
                          QStringLiteral("Si è verificato un errore nella SubControlla_Lunghezza_Riga"), e),
                      platform::mb::Critical);
  }
}

// Fills the rows shared by the modes: school, title and chosen filters. The mode's own heading
// must have built rows 5 to 8 first, since the length of row 5 gives the width. On a file nothing
// is done.
void QVSTEXLI::Intestazione_Comune() {
  if (Su_File()) return;
  output::Righe_Intestazione& r = Stato.Righe_Intestazione;
  try {
    // The sheet is at least 132 characters wide. Narrower rows are closed at 132, while a longer
    // row 5 sets the width and the rows stay as they are.
    const int larghezza = std::max(int(r[5].size()), 132);
    if (larghezza == 132) {
      r[5] = output::Chiudi_Riga(r[5], QLatin1Char('-'), 132, Br);
      r[6] = output::Chiudi_Riga(r[6], QLatin1Char(' '), 132, Br);
      r[8] = output::Chiudi_Riga(r[8], QLatin1Char(' '), 132, Br);
    }
    QString scuola;
    const QString scelta = sceltaListaPagina(Scuola_Sel);
    // The blank entry of the school list means no single school, so the window's main school is
    // named.
    if (scelta.isEmpty()) {
      scuola = Cod_Mec_Scuola + QStringLiteral(" - Cod.Fisc.") + Cod_Fis_Scuola;
    } else {
      Leggi_Id_Scuola_Istituto(scelta.left(4), scuola);
      // The text just read ends with the school's code, hence the last ten characters. If the read
      // failed the text is still empty, and so is the code, which the next step replaces with the
      // institute's.
      Stato.Cod_Mec_Liquidatore = scuola.right(10).trimmed();
    }
    if (Stato.Cod_Mec_Liquidatore.isEmpty()) Stato.Cod_Mec_Liquidatore = Stato.Cod_Mec_Istituto;
    output::Righe_Scuola(r, larghezza, scuola);

    const QString anno = Anno_Sel.text();
    QString titolo;
    if (modo_ == Modo_Mod_M) {
      titolo = QStringLiteral("PROSPETTO DELLE SPESE PER IL PERSONALE MOD.M - Es.Fin. ") + anno;
      // The months are named only when they are not the whole year, that is positions 0 to 11 of
      // the lists.
      if (Da_Mese_Sel.listIndex() != 0 || A_Mese_Sel.listIndex() != 11)
        titolo += QStringLiteral(" Da Mese di: ") + sceltaListaPagina(Da_Mese_Sel) +
                  QStringLiteral(" A Mese di: ") + sceltaListaPagina(A_Mese_Sel);
    } else if (modo_ == Modo_Prospetto) {
      titolo = QStringLiteral("Export Liquidazioni.") + QStringLiteral(" Anno: ") + anno +
               QStringLiteral(" Mese di: ") + sceltaListaPagina(Da_Mese_Sel);
    } else {
      titolo = QStringLiteral("Com.Accessorie Fuori Sistema.") + QStringLiteral(" Anno: ") + anno +
               QStringLiteral(" Da Mese di: ") + sceltaListaPagina(Da_Mese_Sel) +
               QStringLiteral(" A Mese di: ") + sceltaListaPagina(A_Mese_Sel);
      if (Escludi_Stipendi.isTicked()) titolo += QStringLiteral(" Escluso le competenze fondamentali");
    }
    // From here each filter adds its piece only when it is set, so the title tells which selection
    // the print rests on.
    if (!Cod_In.text().trimmed().isEmpty()) titolo += QStringLiteral(" Da: ") + Cod_In.text();
    if (!Cod_Fi.text().trimmed().isEmpty()) titolo += QStringLiteral(" A: ") + Cod_Fi.text();
    if (!sceltaListaPagina(Struttura_Sel).isEmpty())
      titolo += QStringLiteral(" Strutture Retrib.:") + sceltaListaPagina(Struttura_Sel);
    if (!sceltaListaPagina(Struttura_Se2).isEmpty())
      titolo += QStringLiteral("-") + sceltaListaPagina(Struttura_Se2);
    if (!sceltaListaPagina(Nomina_Sel).isEmpty())
      titolo += QStringLiteral(" Tipo Nomina:") + sceltaListaPagina(Nomina_Sel);
    titolo += QStringLiteral(" Tipo Personale:");
    static const char* const tipi[] = {" Tutti", " Docenti", " A.T.A.", " Estranei", " Doc.+ATA"};
    if (Scelta_Tipo_Dip >= 0 && Scelta_Tipo_Dip <= 4) titolo += QString::fromUtf8(tipi[Scelta_Tipo_Dip]);
    // A title wider than the sheet is split over rows 3 and 4: 150 characters on a width of 132
    // give 132 and 18. A shorter one uses row 4 alone.
    if (titolo.size() > larghezza) {
      r[3] = titolo.left(larghezza);
      titolo = titolo.mid(larghezza);
    }
    r[4] = titolo;
  } catch (const std::exception& e) {
    host().messageBox(testoErroreCampoLiquidazioni(
                          QStringLiteral("Si è verificato un errore nella Sub Intestazione_Comune"), e),
                      platform::mb::Critical);
  }
}

// The description works both ways: the text passed in is placed between the school's name and its
// code. On an error it is shown and the text keeps what it held.
void QVSTEXLI::Leggi_Id_Scuola_Istituto(const QString& id, QString& descrizione) {
  try {
    const output::Lettura_Codice rs = output::memo_letture(ambiente_).leggi(
        ambiente_.connessione(), QStringLiteral("tb_usr_user"), {QStringLiteral("fs_user_id")}, {id},
        {QStringLiteral("fs_user_tipo"), QStringLiteral("fs_user_nome"), QStringLiteral("fs_user_cod_mec")});
    descrizione = rs.testo(0) + QStringLiteral(" - ") + rs.testo(1) + QStringLiteral(" - ") + descrizione +
                  QStringLiteral(" - Cod.Mec.:") + rs.testo(2);
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Id_Scuola_Istituto"), e);
  }
}

void QVSTEXLI::Chiudi_dispositivo() {
  output::Chiudi_Disp_Stampa(ambiente_, Br);
}

}  // namespace payroll::liquidations
