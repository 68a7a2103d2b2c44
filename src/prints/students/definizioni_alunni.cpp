/*
 * Keeps the built-in texts of the student prints (field widths, blank selections, document
 * definitions) and loads into the window what the shared settings file holds for it. The reading
 * starts by emptying the window's lists, picks the section by run mode and then splits: a document
 * run stores the built-in definitions when the section is empty and goes on to the document
 * settings, while the other runs take footnotes and width strings. The width helpers agree on one
 * layout, two characters for each field code. A failure while loading is shown and ends the
 * program.
 */
#include "prints/students/definizioni_alunni.h"

#include "output/definizioni.h"
#include "output/lunghezze.h"
#include "output/par_st_doc.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "prints/students/qvalstal.h"
#include "shell/fine_programma.h"
#include "shell/globali.h"
#include "shell/impostazioni.h"
#include "shell/messaggi.h"

namespace prints::students {

QString Sezione_Selezioni(const QString& modo) {
  return modo == QLatin1String("D") ? Sezione_Selezioni_Documenti : Sezione_Selezioni_Alunni;
}

// The position in the array is the data area, and two characters give one width, so "0408..." sets
// code 0 to 4 and code 1 to 8. The strings of areas 0 and 2 are exactly 60 and 96 characters long,
// the least that Lunghezza_Accettata takes: shortening either makes the default itself fail that
// test.
const std::array<QString, 5>& Lunghezze_Predefinite() {
  static const std::array<QString, 5> lunghezze = {
      QStringLiteral("040816302001160630021010153006300502500430202050101010102004"),
      QStringLiteral("083020011606200210100620055004203020202040101010"),
      QStringLiteral("090210201020303020040202992020202020202003010202020204"
                     "991020301030100202022005102020202020202020"),
      QStringLiteral("091010202099200202303030303020202020202020200210101010101010"),
      QStringLiteral("20994020999904300202101010101010101010101010101010101010101010101010101010101010"),
  };
  return lunghezze;
}

// Areas 0 and 2 ask for 30 and 48 whole pairs, so a shorter saved string is refused rather than
// leaving the last codes without a width. A longer one passes here and meets its upper limit in
// Dividi_Lunghezze.
bool Lunghezza_Accettata(int area, const QString& stringa) {
  switch (area) {
    case 0: return stringa.size() >= 60;
    case 2: return stringa.size() >= 96;
    default: return !stringa.isEmpty();
  }
}

void Dividi_Lunghezze(const QString& stringa, std::span<int> larghezze) {
  // Rounded up, so that a single character left at the end counts as a pair: 60 characters make 30
  // pairs, 61 make 31.
  const qsizetype coppie = (stringa.size() + 1) / 2;
  // Tested before the string is split, so a string that is too long leaves the widths in the span
  // as they were.
  if (coppie > qsizetype(larghezze.size())) throw platform::Errore(platform::codici::IndiceFuoriIntervallo);
  output::Leggi_Stringa_Lunghezze(stringa, larghezze);
}

// The zeros fill characters 1 to 40, the blanks 41 to 45, and the "*" is character 46. Code that
// reads a selection by position depends on these lengths.
QString Selezione_Anagrafica_Vuota() {
  return QString(40, QLatin1Char('0')) + QString(5, QLatin1Char(' ')) + QStringLiteral("*");
}

// The zeros fill characters 1 to 43, the blanks 44 to 65, and the second run of zeros 66 to 78.
QString Selezione_Curricolo_Vuota() {
  return QString(43, QLatin1Char('0')) + QString(22, QLatin1Char(' ')) + QString(13, QLatin1Char('0'));
}

QString Selezione_Varie_Vuota() {
  return QString(40, QLatin1Char('0'));
}

// The position in this array becomes the number under which leggi_Parametri_Area saves the
// definition, so an entry put in the middle renumbers those after it. Each text starts and ends
// with "|" and holds the title, then the template's file name, four empty places and "0"; the
// number of bars must stay the same.
const std::array<QString, 27>& Stampe_Documenti_Predefinite() {
  static const std::array<QString, 27> definizioni = {
      QStringLiteral("|DIPLOMA DI LICENZA MEDIA|DIPLOMAM.TXT|||||0|"),
      QStringLiteral("|DOCUMENTO DI IDENTITA' ALUNNI CON FOTO|DOCRICAL.TXT|||||0|"),
      QStringLiteral("|SCHEDA PERSONALE DEL CANDIDATO ESAMI DI STATO MOD.SPAGGIARI 671|SCHEDAPE.TXT|||||0|"),
      QStringLiteral("|ETICHETTE CON INDIRIZZO ALUNNI|ETICHE01.TXT|||||0|"),
      QStringLiteral("|ETICHETTE CON INDIRIZZO DEL PADRE DELL'ALUNNO|ETICHE02.TXT|||||0|"),
      QStringLiteral("|ETICHETTE CON INDIRIZZO DELLA MADRE DELL'ALUNNO|ETICHE03.TXT|||||0|"),
      QStringLiteral("|ALL_C_A4 - SCHEDA PERSONALE ALUNNO SCUOLA PRIMARIA|MOD_C_A4.rtf|||||0|"),
      QStringLiteral("|ALL_D_A4 - SCHEDA PERSONALE ALUNNO SCUOLA SECONDARIA|MOD_D_A4.rtf|||||0|"),
      QStringLiteral("|ALL_C_A3 - SCHEDA PERSONALE ALUNNO SCUOLA PRIMARIA|MOD_C_A3.rtf|||||0|"),
      QStringLiteral("|ALL_D_A3 - SCHEDA PERSONALE ALUNNO SCUOLA SECONDARIA|MOD_D_A3.rtf|||||0|"),
      QStringLiteral(
          "|ALL_1_A4 - SCHEDA PERSONALE ALUNNO SCUOLA SECONDARIA PREC.ORDINAMENTO|MOD_1_A4.rtf|||||0|"),
      QStringLiteral(
          "|ALL_1_A3 - SCHEDA PERSONALE ALUNNO SCUOLA SECONDARIA PREC.ORDINAMENTO|MOD_1_A3.rtf|||||0|"),
      QStringLiteral("|ALL_2_A4 - SCHEDA VALUTAZIONE RELIGIONE ALUNNO SCUOLA SECONDARIA "
                     "PREC.ORDINAMENTO|MOD_2_A4.rtf|||||0|"),
      QStringLiteral("|SCHEDA PERSONALE DEL CANDIDATO ESAME SCUOLA MEDIA|scheda_candidato.rtf|||||0|"),
      QStringLiteral("|FRONTE SCHEDA SCUOLA PRIMARIA SEMPLIFICATA|Sc_Pr_Fro.rtf|||||0|"),
      QStringLiteral("|RETRO  SCHEDA SCUOLA PRIMARIA SEMPLIFICATA|Sc_Pr_Ret.rtf|||||0|"),
      QStringLiteral("|A4 - Intestazione Portfolio delle Competenze C.M. 84 del 10 Novembre "
                     "2005|A4_Portfolio_Competenze.rtf|||||0|"),
      QStringLiteral("|A4 - Documento di Valutazione/Attestato Scuola Primaria formato "
                     "A4|A4_Portfolio_Scuola_Primaria.rtf|||||0|"),
      QStringLiteral("|A4 - Certificazione delle Competenze/Consiglio di orientamento Scuola Primaria "
                     "formato A4|A4_Cert_Comp_Scuola_Primaria.rtf|||||0|"),
      QStringLiteral("|A3 - Documento di Valutazione/Attestato Scuola Primaria formato "
                     "A3|A3_Portfolio_Scuola_Primaria.rtf|||||0|"),
      QStringLiteral("|A4 - Documento di Valutazione/Attestato Scuola Secondaria formato "
                     "A4|A4_Portfolio_Scuola_Secondaria.rtf|||||0|"),
      QStringLiteral("|A4 - Certificazione delle Competenze/Consiglio di orientamento Scuola Secondaria "
                     "formato A4|A4_Cert_Comp_Scuola_Secondaria.rtf|||||0|"),
      QStringLiteral("|A3 - Documento di Valutazione/Attestato Scuola Secondaria formato "
                     "A3|A3_Portfolio_Scuola_Secondaria.rtf|||||0|"),
      QStringLiteral(
          "|A4 - Scheda Religione Cattolica Scuola Media|A4_Scheda_Religione_Scuola_Media.rtf|||||0|"),
      QStringLiteral("|A3 - Scheda del Candidato Esami Licenza Media Fronte e "
                     "Retro|A3_Scheda_Candidato_Esami_Lic_Media.rtf|||||0|"),
      QStringLiteral("|A3 - Fronte Scheda del Candidato Esami Licenza "
                     "Media|A3_Fronte_Scheda_Candidato_Esami_Lic_Media.rtf|||||0|"),
      QStringLiteral("|A3 - Retro  Scheda del Candidato Esami Licenza "
                     "Media|A3_Retro_Scheda_Candidato_Esami_Lic_Media.rtf|||||0|"),
  };
  return definizioni;
}

void leggi_Parametri_Area(QVALSTAL& f) {
  platform::Ambiente& ambiente = f.ambiente();
  const bool documenti = f.Modo_Esecuzione == Modo_Documenti;
  try {
    // Both lists are emptied first, so nothing from an earlier reading remains if the file has
    // fewer entries or the reading fails.
    f.Arrays.Stampe_Salvate.fill(QString());
    f.Arrays.Lunghezze_Campi_Aree.fill(QString());
    f.Archivio = shell::File_Ini_Condiviso(ambiente);
    f.Paragrafo = Sezione_Selezioni(f.Modo_Esecuzione);
    const int letti = output::Leggi_Stampe_Salvate(f.Archivio, f.Paragrafo, f.Arrays.Stampe_Salvate);
    if (documenti && letti == 0) {
      // Written once: a settings file that takes none of them leaves the list empty rather than
      // writing for ever.
      const auto& predefinite = Stampe_Documenti_Predefinite();
      // The first refused write stops the loop; the definitions already written stay in the file.
      for (std::size_t i = 0; i < predefinite.size(); ++i)
        if (!output::Scrive_Stampa_Salvata(ambiente, f.Archivio, f.Paragrafo, int(i), predefinite[i])) break;
      // Read back from the file instead of copied from the array, so the list shows what was
      // really stored: if the write for index 5 is refused, entries 0 to 4 can still appear.
      output::Leggi_Stampe_Salvate(f.Archivio, f.Paragrafo, f.Arrays.Stampe_Salvate);
    }
    if (documenti) {
      // Reads the settings again at each call before testing them, so values just entered in the
      // dialog count. One empty value among the five is enough to make the set incomplete.
      const auto completi = [&f] {
        f.Leggi_Par_Fl_Prg_D();
        return !f.Editor_Testi.isEmpty() && !f.Path_Testi.isEmpty() && !f.Est_File.isEmpty() &&
               !f.Path_File_Rtf.isEmpty() && !f.Editor_Rtf.isEmpty();
      };
      // The settings dialog shows the page of the student documents.
      shell::globali(ambiente).Cod_Area = QStringLiteral("ALU");
      // The person may give up: the window stays with the settings it has, and a document run then
      // finds no template where they are missing.
      output::Completa_Parametri_Documenti(ambiente, completi);
      // A document run stops here, so its width strings stay empty and the footnotes are not read.
      return;
    }
    // The keys run from Nota_Alunni_0 upwards, one for each place in Note_Stampa; a missing key
    // gives an empty note.
    for (std::size_t n = 0; n < f.Note_Stampa.size(); ++n)
      f.Note_Stampa[n] = shell::Leggi_Ini(QStringLiteral("Nota_Alunni_") + QString::number(n), QString(),
                                          f.Paragrafo, f.Archivio);
    output::Leggi_Lunghezze_Campi(f.Archivio, Sezione_Lunghezze_Alunni, output::Chiavi_Lunghezze_Alunni(),
                                  f.Arrays.Lunghezze_Campi_Aree);
  } catch (const std::exception& e) {
    // A platform error brings its own number; any other standard exception is shown under the
    // general number Errore_Interno.
    const auto* errore = dynamic_cast<const platform::Errore*>(&e);
    const long numero = errore != nullptr ? errore->numero() : shell::Errore_Interno;
    f.host().messageBox(QStringLiteral("Si è verificato l'errore") + shell::Str(numero) +
                            QStringLiteral(" in leggi_Parametri_Area"),
                        platform::mb::OkOnly);
    // Thrown from inside the handler, so this same try block cannot catch it and it goes on to the
    // caller.
    throw shell::Fine_Programma();
  }
}

}  // namespace prints::students
