#include "../prova_bilancio.h"

#include "output/dispositivo.h"
#include "support/cartella_openpyxl.h"

#include <QFile>
#include <QProcess>
#include <QXmlStreamReader>

namespace prova_bilancio {

// The built-in prints of both modes on the demo budget, against their golden files, and the checks
// that do not depend on them: preview records of 132 characters, a delimited file with the titles
// first and the same number of separators on every line, and a general total that equals the sum the
// database gives.
class OroBilancio : public ProvaBilancio {
 protected:
  // The preview records as the window gives them, page by page.
  QStringList recordVideo(QVBISTMA& f) {
    EXPECT_TRUE(f.dstampa(1).click());
    EXPECT_TRUE(f.CmdOk.click());
    QStringList righe;
    auto* video = host().findOpenForm<output::FrmVideo>(QStringLiteral("FrmVideo"));
    if (video == nullptr) return righe;
    for (int p = 1; p <= video->Numero_Pagine(); ++p) righe << video->Righe_Pagina(p);
    host().closeForm(*video);
    return righe;
  }

  static void confrontaOro(const QString& nome, const QStringList& righe) {
    const QString percorso = QStringLiteral(BRONDAL_TEST_DATA "/budget/") + nome;
    QStringList pulite;
    for (QString r : righe) {
      while (r.endsWith(QLatin1Char(' '))) r.chop(1);
      pulite << r;
    }
    const QString testo = pulite.join(QLatin1Char('\n')) + QLatin1Char('\n');
    if (qEnvironmentVariableIsSet("BRONDAL_AGGIORNA_ORO")) {
      QDir().mkpath(QFileInfo(percorso).path());
      QFile out(percorso);
      ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
      out.write(testo.toUtf8());
      return;
    }
    QFile in(percorso);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << percorso.toStdString();
    const QStringList attese = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));
    const QStringList ottenute = testo.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < std::max(attese.size(), ottenute.size()); ++i)
      ASSERT_EQ(attese.value(i), ottenute.value(i)) << nome.toStdString() << " riga " << i + 1;
  }
};

TEST_F(OroBilancio, LeStampePredefiniteSulVideo) {
  for (const QString& modo : {QStringLiteral("U"), QStringLiteral("E")})
    for (int stampa = 0; stampa < 4; ++stampa)
      for (const bool ordinata : {false, true}) {
        const QString nome = modo + QStringLiteral("_00") + QString::number(stampa + 1) +
                             (ordinata ? QStringLiteral("_ordinata") : QStringLiteral("")) +
                             QStringLiteral(".txt");
        SCOPED_TRACE(nome.toStdString());
        QVBISTMA& f = apri(modo);
        ASSERT_TRUE(f.Stampa_Sel.choose(stampa));
        f.Ordina.setValue(ordinata ? 1 : 0);
        const QStringList righe = recordVideo(f);
        EXPECT_TRUE(host().messages().empty()) << host().messageTexts().join(QLatin1Char('\n')).toStdString();
        ASSERT_FALSE(righe.isEmpty());
        for (const QString& r : righe) EXPECT_EQ(r.size(), 132) << r.toStdString();
        confrontaOro(nome, righe);
        host().closeForm(f);
      }
}

// ELENCO IMPEGNI, not sorted: its general total of column 07 is the sum of the amounts of the
// commitments of the year and school that are not cancelled, as the database adds them.
TEST_F(OroBilancio, IlTotaleGeneraleEQuelloDelDatabase) {
  QVBISTMA& f = apri(QStringLiteral("U"));
  ASSERT_TRUE(f.Stampa_Sel.choose(0));
  f.Ordina.setValue(0);
  const QStringList righe = recordVideo(f);
  const QStringList totali = righe.filter(QStringLiteral("TOTALE GENERALE"));
  ASSERT_EQ(totali.size(), 1) << righe.join(QLatin1Char('\n')).toStdString();
  const int posizione = f.Pos_Campi_Area_1[7];
  const int larghezza = f.Arrays.Lunghezze.Lunghezze_Area_1[7];
  ASSERT_GT(posizione, 0);
  const QString stampato = totali.front().mid(posizione - 1, larghezza).trimmed();
  auto rs = ambiente().connessione().query(
      QStringLiteral("SELECT SUM(fdc_imp_imp) FROM tb_cnt_imp WHERE fs_imp_anno = ? AND fs_imp_sc = '0001' AND "
                     "fs_imp_annoc = fs_imp_anno AND fs_imp_stato = '0' AND EXISTS (SELECT * FROM tb_cnt_ipc r "
                     "WHERE r.fs_ipc_sc = fs_imp_sc AND r.fs_ipc_anno = fs_imp_anno AND r.fi_ipc_num = "
                     "fi_imp_num AND r.fi_ipc_prgcnt = fi_imp_prgcnt AND r.fs_ipc_annoc = fs_imp_annoc)"),
      {anno()});
  const double somma = rs.value(0).toDouble();
  ASSERT_GT(somma, 0);
  EXPECT_EQ(stampato, QLocale(QLocale::Italian).toString(somma, 'f', 2));
}

// ELENCO IMPEGNI & MANDATI to a "|" file: the column titles once, first, then the data lines, each
// with one separator a column.
TEST_F(OroBilancio, IlFileDelimitato) {
  QVBISTMA& f = apri(QStringLiteral("U"));
  ASSERT_TRUE(f.Stampa_Sel.choose(2));
  f.Ordina.setValue(0);
  ASSERT_TRUE(f.dstampa(2).click());
  ASSERT_TRUE(f.Sep_Campo.focus());
  ASSERT_TRUE(f.Sep_Campo.edit(QStringLiteral("124")));
  ASSERT_TRUE(f.Intesta_Stampa.focus());
  const QString percorso = prova.cartella() + QStringLiteral("/impegni_mandati.txt");
  host().answerSaveFile(percorso);
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  QFile file(percorso);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString testo = QString::fromLatin1(file.readAll());
  const QStringList righe = testo.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  ASSERT_GT(righe.size(), 1);
  EXPECT_TRUE(righe.front().startsWith(QStringLiteral("N.Im.|DT Impegno|"))) << righe.front().toStdString();
  const qsizetype colonne = (f.Arrays.Campi_In_Stampa[0].size() + f.Arrays.Campi_In_Stampa[1].size()) / 2;
  for (const QString& r : righe) EXPECT_EQ(r.count(QLatin1Char('|')), colonne) << r.toStdString();
  confrontaOro(QStringLiteral("U_003_file.txt"), righe);
}

namespace {

// A member of an .xlsx workbook, as unzip gives it.
QByteArray membro(const QString& cartella, const QString& nome) {
  QProcess unzip;
  unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), cartella, nome});
  unzip.waitForFinished();
  return unzip.readAllStandardOutput();
}

// The first sheet of a workbook as rows of cell texts (shared strings resolved, numbers as written).
QList<QStringList> righeCartella(const QString& cartella) {
  QStringList condivise;
  {
    QXmlStreamReader xml(membro(cartella, QStringLiteral("xl/sharedStrings.xml")));
    QString corrente;
    while (!xml.atEnd()) {
      xml.readNext();
      if (xml.isStartElement() && xml.name() == QLatin1String("si")) corrente.clear();
      if (xml.isStartElement() && xml.name() == QLatin1String("t")) corrente += xml.readElementText();
      if (xml.isEndElement() && xml.name() == QLatin1String("si")) condivise << corrente;
    }
  }
  QList<QStringList> righe;
  QXmlStreamReader xml(membro(cartella, QStringLiteral("xl/worksheets/sheet1.xml")));
  bool condivisa = false;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && xml.name() == QLatin1String("row")) righe.append(QStringList());
    if (xml.isStartElement() && xml.name() == QLatin1String("c"))
      condivisa = xml.attributes().value(QLatin1String("t")) == QLatin1String("s");
    if (xml.isStartElement() && xml.name() == QLatin1String("v") && !righe.isEmpty()) {
      const QString v = xml.readElementText();
      righe.last() << (condivisa ? condivise.value(v.toInt()) : v);
    }
  }
  return righe;
}

}  // namespace

// The built-in 004 of mode "U" on every level, not sorted: the general total of each pass is the
// sum the database gives for the rows of that side.
TEST_F(OroBilancio, ITotaliDelleVariazioniSonoQuelliDelDatabase) {
  QVBISTMA& f = apri(QStringLiteral("U"), prints::budget::Estensioni_Predefinite());
  ASSERT_TRUE(f.Stampa_Sel.choose(3));
  f.Ordina.setValue(0);
  f.Vis_Sel(2).setText(QString());
  f.Vis_Sel(3).setText(QString());
  const QString scuola = f.Scuola_Sel.text().left(4);
  const QStringList righe = recordVideo(f);
  const QStringList totali = righe.filter(QStringLiteral("TOTALE GENERALE"));
  ASSERT_EQ(totali.size(), 2) << righe.join(QLatin1Char('\n')).toStdString();
  // Both sides print 03, 00, 01 at the same default widths: the amount stands at the same place.
  const int posizione = f.Pos_Campi_Var[2][1];
  const int larghezza = f.Lunghezze_Campi_Var[2][1];
  ASSERT_GT(posizione, 0);
  ASSERT_EQ(f.Lunghezze_Campi_Var[1], f.Lunghezze_Campi_Var[2]);
  for (const auto& [lato, totale] : {std::pair{"E", totali.at(0)}, std::pair{"U", totali.at(1)}}) {
    auto rs = ambiente().connessione().query(
        QStringLiteral("SELECT SUM(fdc_vars_imp) FROM tb_cnt_vars WHERE fs_vars_anno = ? AND fs_vars_sc = ? AND "
                       "fs_vars_eu = ?"),
        {anno(), scuola, QString::fromLatin1(lato)});
    const double somma = rs.value(0).toDouble();
    EXPECT_GT(somma, 0) << lato;
    EXPECT_EQ(totale.mid(posizione - 1, larghezza).trimmed(), QLocale(QLocale::Italian).toString(somma, 'f', 2))
        << lato;
  }
}

// The built-in 004 of mode "U" to a TAB file: the workbook holds the titles (cut to their widths) of
// the income pass, its lines, then the titles of the expense pass and its lines; no rule, no totals.
TEST_F(OroBilancio, LeVariazioniInUnaCartellaDiLavoro) {
  QVBISTMA& f = apri(QStringLiteral("U"), prints::budget::Estensioni_Predefinite());
  ASSERT_TRUE(f.Stampa_Sel.choose(3));
  f.Ordina.setValue(0);
  ASSERT_TRUE(f.dstampa(2).click());
  ASSERT_EQ(f.Br, QStringLiteral("\t"));
  const QString percorso = prova.cartella() + QStringLiteral("/variazioni.xlsx");
  host().answerSaveFile(percorso);
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  ASSERT_TRUE(QFileInfo::exists(percorso));
  const QList<QStringList> righe = righeCartella(percorso);
  ASSERT_GT(righe.size(), 3);
  QStringList testo;
  for (const QStringList& r : righe) testo << r.join(QLatin1Char('|'));
  const QStringList titoli = {QStringLiteral("N.ro"), QStringLiteral("Descrizione della Variazione"),
                              QStringLiteral("N.Pro."), QStringLiteral("Data Prop."), QStringLiteral("N.Appr"),
                              QStringLiteral("Data Appr."), QStringLiteral("Tp"), QStringLiteral("Pr/A"),
                              QStringLiteral("AgVoSot"), QStringLiteral("Importo")};
  QList<qsizetype> righeTitoli;
  for (qsizetype i = 0; i < righe.size(); ++i) {
    QStringList pulite;
    for (const QString& c : righe.at(i)) pulite << c.trimmed();
    if (pulite == titoli) righeTitoli << i;
  }
  ASSERT_EQ(righeTitoli.size(), 2) << testo.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(righeTitoli.at(0), 0);
  EXPECT_GT(righeTitoli.at(1), 1);
  EXPECT_LT(righeTitoli.at(1), righe.size() - 1);
  EXPECT_TRUE(testo.filter(QStringLiteral("TOTALE")).isEmpty());
  EXPECT_TRUE(testo.filter(QStringLiteral("-----")).isEmpty());
  confrontaOro(QStringLiteral("U_004_cartella.txt"), testo);
  // As a spreadsheet opens it: the titles, each column's width, one kind per column.
  {
    QString errore;
    const std::optional<support::Foglio_Openpyxl> letto = support::leggiConOpenpyxl(percorso, &errore);
    ASSERT_TRUE(letto) << "python3-openpyxl: " << errore.toStdString();
    EXPECT_EQ(support::problemiColonne(*letto), QStringList());
    // The amounts are numbers under both passes' titles, the dates dates.
    EXPECT_EQ(letto->tipi(10), QSet<QChar>{QLatin1Char('n')});
    EXPECT_EQ(letto->tipi(4), QSet<QChar>{QLatin1Char('d')});
  }
}

}  // namespace prova_bilancio
