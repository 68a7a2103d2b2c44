// The page frame of a student list: header lines, page starts, padded lines and the one gate to the
// output device.

#include "output/dispositivo.h"
#include "output/impaginazione.h"
#include "platform/ambiente/ambiente.h"
#include "prints/students/qvalstal.h"
#include "prints/students/titoli_alunni.h"
#include "shell/globali.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"

namespace prints::students {

namespace {

// The width of a field: personal-data code 30 takes code 2's, the mother's fields (family codes 24
// to 47) the father's. A code beyond its area's widths is error 9.
int larghezzaCampo(output::Lunghezze_Aree& lunghezze, int area, int codice) {
  if (area == Area_Anagrafico && codice == 30) codice = 2;
  if (area == Area_Familiari && codice >= 24 && codice <= 47) codice -= 24;
  const std::span<int> larghezze = lunghezze.area(area);
  if (codice < 0 || std::size_t(codice) >= larghezze.size())
    throw platform::Errore(platform::codici::IndiceFuoriIntervallo);
  return std::max(larghezze[std::size_t(codice)], 0);
}

}  // namespace

void QVALSTAL::PreparaIntestazione() {
  auto& r = Righe_Intestazione;
  const output::Stato_Dispositivo& d = output::dispositivo(ambiente_);
  Stampa_80_Colonne = false;
  const QString inizio = d.Tipo_Dispositivo == output::Dispositivo_Stampante ? Br : QString();
  r[5] = inizio;
  r[6] = inizio;
  r[8] = inizio;
  Tipi_Colonne.clear();

  const std::array<QString, 40> didascalie = Didascalie_Varie(Etichette);
  const bool tuttiFamiliari = Tutti_I_Familiari == 1;
  // A code outside its area's table keeps the title of the column before it.
  QString titolo;
  for (int area = Area_Anagrafico; area <= Area_Varie; ++area) {
    const QString& campi = Arrays.Campi_In_Stampa[std::size_t(area)];
    for (qsizetype p = 0; p < campi.size(); p += 2) {
      const int codice = int(shell::Valore_Iniziale(campi.mid(p, 2)));
      if (area == Area_Familiari && tuttiFamiliari && codice >= 24 && codice <= 47) continue;
      if (area == Area_Anagrafico && codice >= 24 && codice <= 27)
        titolo = LR(codice - 24).text();
      else if (area == Area_Varie && codice >= 10 && codice <= 39)
        titolo = didascalie[std::size_t(codice)];
      else if (const QString proprio = Titolo_Campo_Alunni(area, codice); !proprio.isNull())
        titolo = proprio;
      if (area == Area_Familiari && tuttiFamiliari)
        titolo = titolo.size() >= 5 ? titolo.left(titolo.size() - 5) + QStringLiteral("Famil")
                                    : QStringLiteral("Famil").left(titolo.size());
      const int w = larghezzaCampo(Lunghezze, area, codice);
      Tipi_Colonne.append(Tipo_Campo_Alunni(area, codice));
      r[5] += QString(w, QLatin1Char('-')) + Br;
      r[6] += (titolo + QString(w, QLatin1Char(' '))).left(w) + Br;
      r[8] += QString(w, QLatin1Char(' ')) + Br;
    }
  }
  if (r[5] == QLatin1String("|") || r[5].isEmpty()) return;
  if (d.Tipo_Dispositivo == output::Dispositivo_File) return;

  const int larghezza = output::Imposta_Larghezza_Colonne(ambiente_, r, Br);
  Stampa_80_Colonne = larghezza == 80;

  const shell::Globali& g = shell::globali(ambiente_);
  QString scuola;
  if (!Scuola_Sel.text().isEmpty()) {
    if (estensioni_.Leggi_Id_Scuola_Istituto)
      estensioni_.Leggi_Id_Scuola_Istituto(*this, Scuola_Sel.text().left(4), scuola, 99);
  } else {
    scuola = g.Cod_Mec_Scuola + QStringLiteral(" - Cod.Fisc.") + g.Cod_Fis_Scuola;
  }
  output::Righe_Scuola(r, larghezza, scuola);

  QString& r4 = r[4];
  r4 = QStringLiteral("Anno Scolastico: ") + Anno_Sc1.text() + QStringLiteral("/") +
       QString::number(qint64(shell::Valore_Iniziale(Anno_Sc1.text())) + 1) +
       QStringLiteral(" - Elenco Alunni");
  if (!Cod_In.text().trimmed().isEmpty()) r4 += QStringLiteral(" Da: ") + Cod_In.text();
  if (!Cod_Fi.text().trimmed().isEmpty()) r4 += QStringLiteral("  A: ") + Cod_Fi.text();
  if (Autorizzazione_Sel.listIndex() >= 0)
    r4 += QStringLiteral(" - ") + Autorizzazione_Sel.text() + QStringLiteral(",");
  static const char* const ricerca[] = {" in Frequenza", " Tasferiti", " Iscritti", " Persi"};
  for (const int i : Opz_I_F.indexes())
    if (Opz_I_F(i).value()) r4 += QString::fromUtf8(ricerca[i]);
  if (!Classe_Sel.text().isEmpty()) {
    r4 += QStringLiteral(" Classe: ") + Classe_Sel.text();
  } else if (!Anno.text().isEmpty()) {
    r4 += QStringLiteral(" al: ") + Anno.text() + QStringLiteral("° anno");
    if (!Sez.text().isEmpty()) r4 += QStringLiteral(" Sez.: ") + Sez.text();
  }
  if (!Corso_Sel.text().isEmpty() && Classe_Sel.text().isEmpty())
    r4 += QStringLiteral(" Corso: ") + Corso_Sel.text();
  if (estensioni_.Vis_Lista_Selezioni) {
    for (int dialogo = 0; dialogo <= 2; ++dialogo) {
      QString selezioni;
      estensioni_.Vis_Lista_Selezioni(*this, dialogo, QString(), selezioni);
      if (!selezioni.isEmpty()) r4 += selezioni;
    }
  }
}

void QVALSTAL::StampaIntestazione(output::Righe_Intestazione& righe) {
  ++npag;
  output::Numera_Foglio(righe[2], npag);
  Cr = output::Inizia_Pagina(ambiente_, righe, Primst, Br);
}

void QVALSTAL::Controlla_Lunghezza_Riga(QString& riga) {
  try {
    output::Completa_Riga(ambiente_, riga, Br);
  } catch (const std::exception& e) {
    const auto* errore = dynamic_cast<const platform::Errore*>(&e);
    const long numero = errore != nullptr ? errore->numero() : shell::Errore_Interno;
    const QString descrizione = errore != nullptr ? errore->descrizione() : QString::fromUtf8(e.what());
    host().messageBox(QStringLiteral("Si è verificato un errore nella Sub") +
                          QStringLiteral("Controlla_Lunghezza_Riga") +
                          QStringLiteral(".L'elaboraz.ne riprende dal campo successivo:") + shell::ACapo +
                          shell::Str(numero) + QStringLiteral("-") + descrizione,
                      platform::mb::Critical);
  }
}

void QVALSTAL::Output_Riga(const QString& riga) {
  if (Br == QLatin1String("\t") && riga == Righe_Intestazione[5]) return;
  output::Scrive_Riga_Dispositivo(ambiente_, Xa, Br, riga);
}

}  // namespace prints::students
