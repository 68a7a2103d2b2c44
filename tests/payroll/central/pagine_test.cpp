/*
 * Runs Pagine_CU on the printer, the preview and a file, and compares what reaches the device line
 * by line, or byte by byte for a file. A test sets Righe_Intestazione, opens through apri, sends
 * lines with Stampa_Riga, sets Conta_Record and then closes. Where the close is expected to show a
 * message, its answer is queued on the host first. Expected pages are rebuilt with the same
 * helpers that make the input, so header and body lines can be compared in full.
 */
#include "payroll/central/pagine_cu.h"

#include "output/dispositivo.h"
#include "output/impaginazione.h"
#include "platform/text/codec.h"
#include "support/ambiente_prova.h"
#include "support/video_prova.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

namespace cu = payroll::cedolino_unico;
namespace mb = platform::mb;
using output::Righe_Intestazione;

const QString Titolo_Pagine = QStringLiteral("LISTE DI PROVA");

// Header lines of a 30-character run; line 7 empty, so each page carries six of them.
Righe_Intestazione intestazionePagine(const QString& inizio) {
  Righe_Intestazione r{};
  output::Righe_Scuola(r, 30, QStringLiteral("SCUOLA"));
  r[3].clear();
  r[4] = inizio + QStringLiteral("ELENCO DI PROVA");
  // The prefix is counted in the width: with "|" the line is 1 + 27 + 1 characters, without it 28
  // + 1, so both forms are 29 long and their right edges agree.
  r[5] = inizio + QString(28 - inizio.size(), QLatin1Char('-')) + QStringLiteral("|");
  r[6] = inizio + QStringLiteral("Nome").leftJustified(28 - inizio.size()) + QStringLiteral("|");
  return r;
}

QString rigaPagine(const QString& inizio, int n) {
  return inizio + QStringLiteral("Riga %1").arg(n, 2, 10, QLatin1Char('0')).leftJustified(28 - inizio.size()) +
         QStringLiteral("|");
}

class PagineCU : public support::TestConAmbiente {
 protected:
  output::Stato_Dispositivo& stato() { return output::dispositivo(ambiente()); }

  // Opens the device and gives it pages of `righePagina` lines with margins of one line.
  void apri(cu::Pagine_CU& p, int tipo, int righePagina, const output::Stampa_Finestra& finestra = {}) {
    // Starting at -1 makes the check below prove that Apri set the answer to 0. A failed ASSERT
    // here leaves apri but not the test that called it, which then goes on with a device not set
    // up.
    int risposta = -1;
    ASSERT_EQ(p.Apri(tipo, 30, risposta, finestra), 0);
    ASSERT_EQ(risposta, 0);
    // The page length and margins go into the shared device state after Apri, so they hold
    // whatever the opening put there, and before the first line, which is laid out by them.
    stato().Righe_Pagina = righePagina;
    stato().Margini = {1, 1};
  }

  QString cartellaUscita() {
    const QString c = prova.cartella() + QStringLiteral("/uscita/");
    QDir().mkpath(c);
    return c;
  }
};

// Pages of 20 lines, header of five lines: 20 - 5 - 1 - 1 - 4 = 9 body lines a page.
TEST_F(PagineCU, OgniPaginaSullaStampanteHaLaSuaIntestazioneEIlSuoNumero) {
  cu::Pagine_CU p(ambiente(), Titolo_Pagine, QStringLiteral("|"));
  const QString b = QStringLiteral("|");
  p.Righe_Intestazione = intestazionePagine(b);
  apri(p, output::Dispositivo_Stampante, 20);
  for (int n = 1; n <= 20; ++n) p.Stampa_Riga(rigaPagine(b, n));
  EXPECT_EQ(p.npag, 3);
  p.Conta_Record = 20;
  host().answerMessage(mb::Ok, cu::Pagine_CU::Messaggio_Fine);
  EXPECT_TRUE(p.Chiudi_dispositivo());

  const auto& documenti = host().recordingPrinter().documents();
  ASSERT_EQ(documenti.size(), 1);
  const Righe_Intestazione r = intestazionePagine(b);
  auto intestazione = [&](int pagina) {
    // Numera_Foglio writes the number into the string it is given, so it works on a copy and r
    // stays usable for the next page. The list opens with a blank line, leaves out the cleared
    // r[3] and repeats the rule r[5] under the captions: seven lines in total.
    QString due = r[2];
    output::Numera_Foglio(due, pagina);
    return QStringList{QString(), r[1], due, r[4], r[5], r[6], r[5]};
  };
  auto corpo = [&](int da, int a) {
    QStringList righe;
    for (int n = da; n <= a; ++n) righe << rigaPagine(b, n);
    return righe;
  };
  const support::RecordingPrinter::Document& d = documenti.first();
  ASSERT_EQ(d.pages.size(), 3);
  // The first page without a feed; every later one closed by a blank line on the page before.
  EXPECT_EQ(d.texts(1), intestazione(1) + corpo(1, 9) + QStringList{QString()});
  EXPECT_EQ(d.texts(2), intestazione(2) + corpo(10, 18) + QStringList{QString()});
  EXPECT_EQ(d.texts(3), intestazione(3) + corpo(19, 20));
  // The expected headers get their number from Numera_Foglio, so a literal text is needed to pin
  // its form: four digits at the end of the second header line.
  EXPECT_TRUE(d.texts(2).at(2).endsWith(QStringLiteral("Foglio n. 0002 ===")));
}

// A forced page starts with the next line; the page before keeps what it had.
TEST_F(PagineCU, UnaPaginaForzataIniziaConLaRigaSeguente) {
  cu::Pagine_CU p(ambiente(), Titolo_Pagine, QStringLiteral("|"));
  const QString b = QStringLiteral("|");
  p.Righe_Intestazione = intestazionePagine(b);
  apri(p, output::Dispositivo_Stampante, 20);
  p.Stampa_Riga(rigaPagine(b, 1));
  p.Stampa_Riga(rigaPagine(b, 2));
  p.forza_pagina();
  p.Stampa_Riga(rigaPagine(b, 3));
  p.Conta_Record = 3;
  host().answerMessage(mb::Ok, cu::Pagine_CU::Messaggio_Fine);
  p.Chiudi_dispositivo();
  const auto& d = host().recordingPrinter().documents().first();
  ASSERT_EQ(d.pages.size(), 2);
  EXPECT_EQ(d.texts(1).mid(7), QStringList({rigaPagine(b, 1), rigaPagine(b, 2), QString()}));
  EXPECT_EQ(d.texts(2).mid(7), QStringList{rigaPagine(b, 3)});
  EXPECT_TRUE(d.texts(2).at(2).endsWith(QStringLiteral("Foglio n. 0002 ===")));
}

// A page counting more lines than the sheet holds goes on to the next sheet: no line is lost.
TEST_F(PagineCU, UnaPaginaPiuLungaDelFoglioProsegueSulFoglioSeguente) {
  cu::Pagine_CU p(ambiente(), Titolo_Pagine, QStringLiteral("|"));
  const QString b = QStringLiteral("|");
  p.Righe_Intestazione = intestazionePagine(b);
  apri(p, output::Dispositivo_Stampante, 200);
  const int foglio = output::Righe_Stampabili(host().printer());
  ASSERT_LT(foglio, 150);
  QStringList attese = {QString(), p.Righe_Intestazione[1], p.Righe_Intestazione[2], p.Righe_Intestazione[4],
                        p.Righe_Intestazione[5], p.Righe_Intestazione[6], p.Righe_Intestazione[5]};
  output::Numera_Foglio(attese[2], 1);
  for (int n = 1; n <= 150 - attese.size(); ++n) {
    p.Stampa_Riga(rigaPagine(b, n));
    attese << rigaPagine(b, n);
  }
  // The page counter follows the 200-line page, not the paper, so it stays at 1 although the text
  // takes two or more sheets.
  EXPECT_EQ(p.npag, 1);
  p.Conta_Record = 1;
  host().answerMessage(mb::Ok, cu::Pagine_CU::Messaggio_Fine);
  p.Chiudi_dispositivo();
  const auto& d = host().recordingPrinter().documents().first();
  ASSERT_GE(d.pages.size(), 2);
  QStringList stampate;
  for (int pagina = 1; pagina <= d.pages.size(); ++pagina) {
    EXPECT_LE(d.texts(pagina).size(), foglio);
    stampate << d.texts(pagina);
  }
  // Joining the sheets and comparing them with the single sequence shows that the break adds no
  // header and no blank line, and neither drops nor repeats a line.
  EXPECT_EQ(stampate, attese);
}

// The preview: pages of the device (66 records), the same headers, no separator before the lines.
TEST_F(PagineCU, SulVideoOgniPaginaIniziaSuUnaPaginaDelVideo) {
  cu::Pagine_CU p(ambiente(), Titolo_Pagine, QStringLiteral("|"));
  p.Righe_Intestazione = intestazionePagine(QString());
  apri(p, output::Dispositivo_Video, 20);
  for (int n = 1; n <= 12; ++n) p.Stampa_Riga(rigaPagine(QString(), n));
  p.Conta_Record = 12;
  // Rows found: the preview says nothing.
  EXPECT_TRUE(p.Chiudi_dispositivo());
  EXPECT_TRUE(host().messages().empty());
  auto* video = host().findOpenForm<output::FrmVideo>(QStringLiteral("FrmVideo"));
  ASSERT_NE(video, nullptr);
  ASSERT_EQ(video->Numero_Pagine(), 2);
  const Righe_Intestazione& r = p.Righe_Intestazione;
  for (int pagina = 1; pagina <= 2; ++pagina) {
    SCOPED_TRACE(pagina);
    QStringList righe;
    // The loop takes a copy of the line, which lets it cut trailing spaces: a line padded with
    // spaces compares equal to the plain text.
    for (QString riga : video->Righe_Pagina(pagina)) {
      while (riga.endsWith(QLatin1Char(' '))) riga.chop(1);
      righe << riga;
    }
    QString due = intestazionePagine(QString())[2];
    output::Numera_Foglio(due, pagina);
    QStringList attese = {QString(), r[1], due, r[4], r[5], r[6], r[5]};
    for (int n = pagina == 1 ? 1 : 10; n <= (pagina == 1 ? 9 : 12); ++n) attese << rigaPagine(QString(), n);
    // The last page of the preview holds only what was written.
    if (pagina == 1) while (attese.size() < righe.size()) attese << QString();
    EXPECT_EQ(righe, attese);
  }
  host().closeForm(*video);
}

// A file has no pages: the caption line once, then the lines; a forced page changes nothing.
TEST_F(PagineCU, UnFileHaLaSolaRigaDeiTitoli) {
  struct Caso {
    const char* nome;
    QString Br;
    bool soloTesto;
  };
  const Caso casi[] = {{"barra", QStringLiteral("|"), false}, {"tabulazione", QStringLiteral("\t"), true}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    cu::Pagine_CU p(ambiente(), Titolo_Pagine, c.Br);
    p.Righe_Intestazione = intestazionePagine(QString());
    const QString file = cartellaUscita() + QString::fromLatin1(c.nome) + QStringLiteral(".txt");
    host().answerSaveFile(file);
    output::Stampa_Finestra finestra;
    finestra.Solo_Testo = c.soloTesto;
    apri(p, output::Dispositivo_File, 20, finestra);
    QByteArray atteso = platform::text::toWindows1252(p.Righe_Intestazione[6]) + "\r\n";
    for (int n = 1; n <= 40; ++n) {
      if (n == 20) p.forza_pagina();
      // The è is one byte in Windows-1252 and two in UTF-8, so the final byte comparison also
      // catches a wrong encoding.
      const QString riga = rigaPagine(QString(), n) + QStringLiteral(" è");
      p.Stampa_Riga(riga);
      atteso += platform::text::toWindows1252(riga) + "\r\n";
    }
    // The rule of the captions: kept in a "|" file, left out with TAB.
    p.Stampa_Riga(p.Righe_Intestazione[5]);
    if (c.Br != QLatin1String("\t")) atteso += platform::text::toWindows1252(p.Righe_Intestazione[5]) + "\r\n";
    p.Stampa_Riga(QStringLiteral("==== totale"));
    atteso += "==== totale\r\n";
    EXPECT_EQ(p.npag, 0);
    p.Conta_Record = 40;
    host().answerMessage(mb::Ok, cu::Pagine_CU::Messaggio_Fine);
    EXPECT_TRUE(p.Chiudi_dispositivo());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), atteso);
  }
}

// How a run ends, by device and by what it found.
TEST_F(PagineCU, IMessaggiDiChiusura) {
  struct Caso {
    int dispositivo;
    int record;
    QString messaggio;  // empty: none
  };
  // With no record the close reports Messaggio_Nessun_Dato on any of the three devices; with
  // records the printer and the file report Messaggio_Fine and the preview stays silent.
  const Caso casi[] = {
      {output::Dispositivo_Video, 0, cu::Pagine_CU::Messaggio_Nessun_Dato},
      {output::Dispositivo_Video, 2, QString()},
      {output::Dispositivo_Stampante, 0, cu::Pagine_CU::Messaggio_Nessun_Dato},
      {output::Dispositivo_Stampante, 2, cu::Pagine_CU::Messaggio_Fine},
      {output::Dispositivo_File, 0, cu::Pagine_CU::Messaggio_Nessun_Dato},
      {output::Dispositivo_File, 2, cu::Pagine_CU::Messaggio_Fine},
  };
  int n = 0;
  for (const Caso& c : casi) {
    SCOPED_TRACE(std::to_string(c.dispositivo) + " " + std::to_string(c.record));
    cu::Pagine_CU p(ambiente(), Titolo_Pagine, QStringLiteral("|"));
    p.Righe_Intestazione = intestazionePagine(QString());
    if (c.dispositivo == output::Dispositivo_File)
      host().answerSaveFile(cartellaUscita() + QStringLiteral("chiusura%1.txt").arg(++n));
    apri(p, c.dispositivo, 66);
    if (c.record > 0) p.Stampa_Riga(rigaPagine(QString(), 1));
    // The closing message depends on Conta_Record, which the caller sets, and not on the lines
    // printed: the cases with 2 records send a single line.
    p.Conta_Record = c.record;
    // The host keeps its messages and beeps from case to case, so the checks compare with the
    // counts taken here.
    const std::size_t messaggi = host().messages().size();
    const int beep = host().beeps();
    if (!c.messaggio.isEmpty()) host().answerMessage(mb::Ok, c.messaggio);
    EXPECT_TRUE(p.Chiudi_dispositivo());
    ASSERT_EQ(host().messages().size(), messaggi + (c.messaggio.isEmpty() ? 0 : 1));
    EXPECT_EQ(host().beeps(), beep + (c.messaggio.isEmpty() ? 0 : 1));
    if (!c.messaggio.isEmpty()) {
      EXPECT_EQ(host().messages().back().text, c.messaggio);
      EXPECT_EQ(host().messages().back().style, mb::Information);
      EXPECT_EQ(host().messages().back().title, Titolo_Pagine);
    }
    if (auto* video = host().findOpenForm<output::FrmVideo>(QStringLiteral("FrmVideo"))) host().closeForm(*video);
  }
}

// A print the person stopped at the close (too wide for the sheet) ends without a closing message.
TEST_F(PagineCU, UnaStampaFermataNonDiceAltro) {
  cu::Pagine_CU p(ambiente(), Titolo_Pagine, QStringLiteral("|"));
  p.Righe_Intestazione = intestazionePagine(QStringLiteral("|"));
  apri(p, output::Dispositivo_Stampante, 66);
  // At 602 characters the line is too wide for the sheet, which brings up the question at the
  // close. Answering No makes Chiudi_dispositivo return false, and the question is then the one
  // message shown, although Conta_Record is 1.
  p.Stampa_Riga(QStringLiteral("|") + QString(600, QLatin1Char('x')) + QStringLiteral("|"));
  p.Conta_Record = 1;
  host().answerMessage(mb::No, QStringLiteral("Vuoi proseguire con la stampa ?"));
  EXPECT_FALSE(p.Chiudi_dispositivo());
  EXPECT_EQ(host().messages().size(), 1u);
}

}  // namespace
