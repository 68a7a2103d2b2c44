// The warehouse print on the printer (the 80-column question, the lines of a page, the page feed)
// and on a file with the TAB separator, which becomes a workbook.

#include "prova_magazzino.h"

#include "support/cartella_openpyxl.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace prova_magazzino {

class DispositiviMagazzino : public ProvaMagazzino {
 protected:
  // Seventy more articles of the institute, so that the print runs over two pages.
  void altriArticoli() {
    for (int id = 100; id < 170; ++id)
      esegui(QStringLiteral("INSERT INTO tb_mag_art (fn_art_id, fs_art_sc, fs_art_desc, fs_art_tipo) VALUES "
                            "(?, '0001', 'Articolo', 'N')"),
             {id});
  }
  static int articoli(const QStringList& testi) {
    int n = 0;
    for (const QString& t : testi)
      n += QRegularExpression(QStringLiteral("^\\|? *\\d+\\|")).match(t).hasMatch() ? 1 : 0;
    return n;
  }
};

TEST_F(DispositiviMagazzino, SullaStampanteLaDomandaDelle80ColonneDecideLaLarghezza) {
  struct Caso {
    int risposta;
    int larghezza;
    int sopra, sotto;  // the printer's margins, in lines
    int righe;         // articles on the first page
  };
  // Page length 66 and six heading lines: 51 articles a page with margins 2 and 3, 56 without.
  const Caso casi[] = {{mb::Yes, 80, 2, 3, 51}, {mb::No, 132, 0, 0, 56}};
  altriArticoli();
  const QString sezione = output::Sezione_Stampante(host().printer().current());
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.larghezza);
    output::Parametri_Stampante p = output::Leggi_Parametri_Stampante(ambiente(), sezione);
    p.Top = c.sopra;
    p.Bottom = c.sotto;
    ASSERT_TRUE(output::Scrive_Parametri_Stampante(ambiente(), sezione, p));
    output::Applica_Parametri_Stampante(ambiente(), p);  // as the printer settings dialog does
    QVMASTMA& f = apriIstituto();
    f.St_Totali.setValue(0);
    f.Campi_In_Stampa[0] = QStringLiteral("01");
    EXPECT_TRUE(f.dstampa(0).click());
    const qsizetype documenti = host().recordingPrinter().documents().size();
    host().answerMessage(c.risposta, QStringLiteral("Vuoi stampare con carattere normale su 80 colonne ?"));
    host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
    EXPECT_TRUE(f.CmdOk.click());
    EXPECT_TRUE(
        host()
            .messageTexts()
            .filter(QStringLiteral("La Riga di Stampa è di "))
            .last()
            .endsWith(QStringLiteral(" caratteri . Vuoi stampare con carattere normale su 80 colonne ?")));
    EXPECT_EQ(host().messageTexts().last(), QStringLiteral("Elaborazione terminata"));
    ASSERT_EQ(host().recordingPrinter().documents().size(), documenti + 1);
    const auto& documento = host().recordingPrinter().documents().last();
    EXPECT_TRUE(documento.ended);
    ASSERT_GE(documento.pages.size(), 2);
    const QStringList prima = documento.texts(1);
    const QStringList seconda = documento.texts(2);
    EXPECT_TRUE(prima.contains(QString(c.larghezza, QLatin1Char('='))));
    EXPECT_FALSE(prima.filter(QStringLiteral("Foglio n. 0001 ===")).isEmpty());
    EXPECT_FALSE(seconda.filter(QStringLiteral("Foglio n. 0002 ===")).isEmpty());
    EXPECT_EQ(articoli(prima), c.righe);
    for (const QString& t : prima)
      if (articoli({t}) == 1) {
        EXPECT_EQ(t.size(), c.larghezza) << t.toStdString();
        EXPECT_TRUE(t.startsWith(QLatin1Char('|')) && t.endsWith(QLatin1Char('|'))) << t.toStdString();
      }
    host().closeForm(f);
  }
  // After the run the requested character kind has been used and emptied.
  EXPECT_EQ(output::dispositivo(ambiente()).Tipo_Carattere_Richiesto, QString());
}

// On the printer every line of the table (the heading, the articles, the totals, the closing line)
// is as wide as the print: the 80 or 132 columns of a narrow print, the 153 characters of the
// built-in 002 on the landscape sheet.
TEST_F(DispositiviMagazzino, OgniRigaSullaStampanteELargaQuantoLaStampa) {
  struct Caso {
    int stampa;    // the built-in, or -1 for the description and the net cost
    int risposta;  // to the 80 columns, or to the landscape sheet
    int larghezza;
  };
  const Caso casi[] = {{-1, mb::Yes, 80}, {-1, mb::No, 132}, {1, mb::Yes, 153}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(std::to_string(c.stampa) + " " + std::to_string(c.larghezza));
    QVMASTMA& f = apriIstituto();
    if (c.stampa >= 0) {
      scegliStampa(f, c.stampa);
      EXPECT_TRUE(f.N_I(2).click());
      host().answerMessage(c.risposta, QStringLiteral("orientamento orizzontale"));
      host().answerMessage(mb::Ok, QStringLiteral("Leggi_Rep_Ubicazioni"));
    } else {
      f.Campi_In_Stampa[0] = QStringLiteral("0319");
      host().answerMessage(c.risposta, QStringLiteral("Vuoi stampare con carattere normale su 80 colonne ?"));
    }
    EXPECT_TRUE(f.St_Totali.isTicked());
    // The movement summary is a table of its own, narrower.
    f.St_Riepilogo.setValue(0);
    EXPECT_TRUE(f.dstampa(0).click());
    const qsizetype documenti = host().recordingPrinter().documents().size();
    host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
    EXPECT_TRUE(f.CmdOk.click());
    ASSERT_EQ(host().recordingPrinter().documents().size(), documenti + 1);
    const auto& documento = host().recordingPrinter().documents().last();
    QStringList righe;
    for (int p = 1; p <= int(documento.pages.size()); ++p) righe << documento.texts(p);
    int totali = 0;
    int chiusura = 0;
    for (const QString& t : righe) {
      totali += t.contains(QLatin1String("TOTALE GENERALE")) ? 1 : 0;
      chiusura += t.contains(QLatin1String("Data di Stampa:")) ? 1 : 0;
      if (t.startsWith(QLatin1Char('|')) || t.startsWith(QLatin1Char('='))) {
        EXPECT_EQ(t.size(), c.larghezza) << t.toStdString();
      }
      if (t.contains(QLatin1String("Foglio n. "))) {
        EXPECT_TRUE(t.contains(QLatin1String(" Foglio n. "))) << t.toStdString();
      }
    }
    EXPECT_EQ(totali, 1);
    EXPECT_EQ(chiusura, 1);
    host().closeForm(f);
  }
}

TEST_F(DispositiviMagazzino, SuFileConTabulazioneNasceUnaCartellaDiLavoro) {
  QVMASTMA& f = apriIstituto();
  scegliStampa(f, 2);
  EXPECT_TRUE(f.dstampa(2).click());
  EXPECT_EQ(f.Sep_Campo.text(), QStringLiteral("9"));
  EXPECT_EQ(f.Br, QStringLiteral("\t"));
  const QString file = prova.cartella() + QStringLiteral("/magazzino.xlsx");
  host().answerSaveFile(file);
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  EXPECT_TRUE(f.CmdOk.click());
  ASSERT_FALSE(host().saveDialogs().empty());
  EXPECT_EQ(host().saveDialogs().back().fileName, QStringLiteral("Stampa_Magazzino_20250115.xlsx"));
  ASSERT_TRUE(QFileInfo::exists(file));
  EXPECT_FALSE(QFileInfo::exists(prova.cartella() + QStringLiteral("/magazzino.txt")));
  QProcess unzip;
  unzip.start(QStringLiteral("unzip"),
              {QStringLiteral("-p"), file, QStringLiteral("xl/worksheets/sheet1.xml")});
  ASSERT_TRUE(unzip.waitForFinished());
  const QString foglio = QString::fromUtf8(unzip.readAllStandardOutput());
  // The titles once, then one row per article (the same nine the "|" file gets); never a dash rule.
  EXPECT_EQ(foglio.count(QStringLiteral("<row ")), 10);
  EXPECT_FALSE(foglio.contains(QLatin1String("-----")));
  EXPECT_FALSE(foglio.contains(QLatin1String("TOTALE GENERALE")));
  QProcess stringhe;
  stringhe.start(QStringLiteral("unzip"),
                 {QStringLiteral("-p"), file, QStringLiteral("xl/sharedStrings.xml")});
  ASSERT_TRUE(stringhe.waitForFinished());
  const QString testi = QString::fromUtf8(stringhe.readAllStandardOutput()) + foglio;
  EXPECT_TRUE(testi.contains(QLatin1String("Descrizione Articolo")));
  EXPECT_TRUE(testi.contains(QLatin1String("Risme carta A4")));
  // As a spreadsheet opens it: the titles, each column's width, one kind per column.
  {
    QString errore;
    const std::optional<support::Foglio_Openpyxl> letto = support::leggiConOpenpyxl(file, &errore);
    ASSERT_TRUE(letto) << "python3-openpyxl: " << errore.toStdString();
    EXPECT_EQ(support::problemiColonne(*letto), QStringList());
    // The article's id and code (columns 2 and 3, their titles cut to the widths) are text whatever
    // their digits.
    for (const auto& [colonna, titolo] : {std::pair{2, "Identificativo"}, std::pair{3, "Codice"}}) {
      ASSERT_NE(letto->cella(1, colonna), nullptr) << titolo;
      EXPECT_TRUE(QString::fromLatin1(titolo).startsWith(letto->cella(1, colonna)->valore)) << titolo;
      EXPECT_EQ(letto->tipi(colonna), QSet<QChar>{QLatin1Char('s')}) << titolo;
    }
  }
}

}  // namespace prova_magazzino
