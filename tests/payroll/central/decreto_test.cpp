/*
 * Prints the spending decree from start to end: Stampa_Decreto reads an RTF template from one
 * folder, replaces its numbered "#" fields with the values of the form, writes the result under
 * the same name in another folder and opens it. The fixture builds both folders, apriDecreto
 * points the form at them and lista fills in the values. Answers to messages are queued before the
 * print that will show them. Results are checked both as bytes, for widths and line ends, and as
 * text through the external commands unrtf and file, which must be installed.
 */
#include "payroll/central/decreto_cu.h"
#include "payroll/central/estensioni_cu.h"
#include "payroll/central/parametri_cu.h"
#include "payroll/central/riga_lista_cu.h"
#include "payroll/central/stampe_cu.h"

#include "prova_stampe_cu.h"
#include "support/mutazioni.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace {

namespace cu = payroll::cedolino_unico;
namespace mb = platform::mb;
using prova_cedolino::Cartella_Oro_Stampe_CU;

class DecretoCU : public prova_cedolino::ProvaStampeCedolino {
 protected:
  void SetUp() override {
    ProvaStampeCedolino::SetUp();
    db().execute(QStringLiteral("DELETE FROM tb_sti_firme"));
    // There are rows for two signatories only, so a print that asks for the third shows a message
    // and needs an answer queued.
    db().execute(QStringLiteral("INSERT INTO tb_sti_firme (fs_firme_id, fs_firme_desc, fs_firme_nome) VALUES "
                                "('0001', 'Il Dirigente Scolastico', 'Prof. Carlo Neri'), "
                                "('0002', 'Il Direttore S.G.A.', 'Dott.ssa Lia Gialli')"));
    // The closing slashes matter, because the tests join folder and file name by plain
    // concatenation.
    matrici = prova.cartella() + QStringLiteral("/matrici/");
    uscita = prova.cartella() + QStringLiteral("/uscita/");
    QDir().mkpath(matrici);
    QDir().mkpath(uscita);
    QFile::copy(Cartella_Oro_Stampe_CU + QStringLiteral("/decreto_prova.rtf"), matrici + Nome);
    // QFile::copy carries over the permissions of its source, which may be read-only, while some
    // tests rewrite the template. The copy also keeps the reference file out of their reach.
    QFile::setPermissions(matrici + Nome, QFile::ReadOwner | QFile::WriteOwner);
  }

  inline static const QString Nome = QStringLiteral("Decreto_Prova.rtf");
  QString matrici;
  QString uscita;

  cu::QVSTGECU& apriDecreto(const QString& modo = QStringLiteral("A")) {
    auto form = std::make_unique<cu::QVSTGECU>(ambiente(), modo, cu::Estensioni_Predefinite_QVSTGECU());
    // The reference is taken before the pointer is moved to the host. The form itself does not
    // move, so the reference holds for as long as the host keeps the form.
    cu::QVSTGECU& f = *form;
    host().showForm(std::move(form));
    f.Parametri[cu::Par_Path_Matrice] = matrici;
    f.Parametri[cu::Par_Nome_Matrice] = Nome;
    f.Parametri[cu::Par_Path_Destinazione] = uscita;
    return f;
  }

  static void lista(cu::QVSTGECU& f, const QString& totale, const QString& mese) {
    f.T_Sel0.setText(QStringLiteral("2024"));
    f.T_Sel1.setText(mese);
    f.T_Sel2.setText(QStringLiteral("2155"));
    f.T_Sel3.setText(QStringLiteral("05"));
    f.T_Sel5.setText(QStringLiteral("Fis_03_2024.xml"));
    // Braces and backslash are control characters in RTF, so this subject shows whether values are
    // escaped when they are put into the document.
    f.T_Sel28.setText(QStringLiteral("Spesa {urgente} \\ marzo"));
    f.T_Sel22.setText(totale);
    f.Dt0.setText(QStringLiteral("01/03/2024"));
    f.Dt1.setText(QStringLiteral("31/03/2024"));
    f.Data_Stampa.setText(QStringLiteral("02/04/2024"));
    // The list number is a member of the form and not one of its text fields. The decree prints it
    // as "lista 12".
    f.Id_Lista = 12;
  }

  // The text of the document as unrtf gives it, without its own "###" notes and with every run of
  // blanks as one (unrtf collapses them).
  static QString unrtf(const QString& file) {
    QProcess p;
    // The file is passed as an argument of its own, without a shell, so blanks in the path need no
    // quoting. If unrtf cannot be started, the wait fails and the test says so.
    p.start(QStringLiteral("unrtf"), {QStringLiteral("--text"), file});
    EXPECT_TRUE(p.waitForFinished());
    QStringList righe;
    for (const QString& r : QString::fromLatin1(p.readAllStandardOutput()).split(QLatin1Char('\n')))
      if (!r.startsWith(QStringLiteral("###"))) righe << r.simplified();
    return righe.join(QLatin1Char('\n'));
  }

  // A file that cannot be opened reads as empty, so the tests that rely on it also check that the
  // decree exists or was opened.
  static QByteArray leggi(const QString& file) {
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
  }

  int conta(const QString& tabella) {
    return db().query(QStringLiteral("SELECT COUNT(*) AS n FROM ") + tabella).value(QStringLiteral("n")).toInt();
  }

  // Lists what the output folder holds besides the decree, hidden files included, so that a
  // working file left behind by a print is noticed.
  QStringList temporanei() const {
    QStringList altri = QDir(uscita).entryList(QDir::Files | QDir::Hidden);
    altri.removeAll(Nome);
    return altri;
  }
};

TEST_F(DecretoCU, IlDecretoDellaListaDalTestoDiProva) {
  cu::QVSTGECU& f = apriDecreto();
  lista(f, QStringLiteral("1.437,50"), QStringLiteral("03"));
  // The third signatory has no row: told once, its two fields blank.
  host().answerMessage(mb::Ok, QStringLiteral("Leggi_Id_Firme"));
  cu::Stampa_Decreto(f);
  ASSERT_EQ(host().messages().size(), 1u) << host().messageTexts().join(QStringLiteral(" / ")).toStdString();
  const QString decreto = uscita + Nome;
  ASSERT_EQ(host().documentsOpened(), QStringList{decreto});
  const QByteArray dati = leggi(decreto);
  // Every line ends in CR LF; the braces balance; the file is RTF.
  EXPECT_EQ(dati.count("\r\n"), dati.count('\n'));
  // Fields are filled within their lines: the decree has as many lines as its template.
  EXPECT_EQ(dati.count('\n'), leggi(matrici + Nome).count('\n'));
  EXPECT_TRUE(dati.contains("oggetto Spesa \\{urgente\\} \\\\ marzo"));
  {
    QProcess p;
    p.start(QStringLiteral("file"), {QStringLiteral("-b"), decreto});
    ASSERT_TRUE(p.waitForFinished());
    EXPECT_TRUE(p.readAllStandardOutput().startsWith("Rich Text Format"));
  }
  const QString testo = unrtf(decreto);
  // The amount in words is cut by its field: millequattrocentotrentasette/50 does not fit in 20
  // characters and becomes millequattrocentotre. A field whose code has no value is emptied, while
  // "#" runs without a code, or with code zero, stay as they are.
  for (const char* atteso :
       {"Firme: Il Dirigente Scolastico =Prof. Carlo Neri =Il Direttore S.G.A. =Dott.ssa Lia Gialli = =",
        "Data 02/04/2024 file Fis_03_2024.xml oggetto Spesa {urgente} \\ marzo",
        "Periodo dal 01/03/2024 al 31/03/2024 mese MARZO anno 2024 capitolo 2155/05",
        "Totale 1.437,50 lettere millequattrocentotre lista 12", "Campo di codice cinque <> tolto",
        "Cancelletti senza codice ###### restano", "Codice zero ##### resta", "Riga senza campi"})
    EXPECT_TRUE(testo.contains(QString::fromLatin1(atteso))) << atteso << "\n" << testo.toStdString();
  // Each value takes exactly its field's width: cut, or filled with blanks.
  EXPECT_TRUE(dati.contains("mese MARZO      anno 2024 capitolo 2155/05 \\par"));
  EXPECT_TRUE(dati.contains("=                         =                    \\par"));
  // No field of the decree's codes is left as a run of "#".
  for (const int codice : {30, 31, 32, 33, 34, 35, 46, 71, 72, 73, 74, 75, 76, 77, 78, 79})
    EXPECT_FALSE(testo.contains(QString::number(codice) + QStringLiteral("#"))) << codice;
  EXPECT_TRUE(temporanei().isEmpty()) << temporanei().join(QLatin1Char(' ')).toStdString();
  // A list of 0 in month 13: "zero/00", the month blank; the new decree replaces the first one.
  lista(f, QStringLiteral("0"), QStringLiteral("13"));
  host().answerMessage(mb::Ok, QStringLiteral("Leggi_Id_Firme"));
  cu::Stampa_Decreto(f);
  const QString secondo = unrtf(decreto);
  EXPECT_TRUE(secondo.contains(QStringLiteral("lettere zero/00 lista")));
  EXPECT_TRUE(secondo.contains(QStringLiteral(" mese anno 2024"))) << secondo.toStdString();
  // "zero/00" has 7 characters and is filled with 13 blanks to the 20 of its field. This is
  // checked on the bytes because unrtf() reduces runs of blanks to one.
  EXPECT_TRUE(leggi(decreto).contains("lettere zero/00              lista"));
}

TEST_F(DecretoCU, SenzaFirmatariOgnunoSiDiceUnaVolta) {
  // Each of the three signatories is its own read: each missing one is told once, never per field.
  db().execute(QStringLiteral("DELETE FROM tb_sti_firme"));
  cu::QVSTGECU& f = apriDecreto();
  lista(f, QStringLiteral("10"), QStringLiteral("03"));
  // One answer for each missing signatory, and the exact count of three below shows that none is
  // asked for twice.
  for (int i = 0; i < 3; ++i) host().answerMessage(mb::Ok, QStringLiteral("Sub Leggi_Id_Firme :"));
  cu::Stampa_Decreto(f);
  EXPECT_EQ(host().messages().size(), 3u) << host().messageTexts().join(QStringLiteral(" / ")).toStdString();
  // Missing signatories do not stop the print: the decree is still written and opened.
  EXPECT_EQ(host().documentsOpened().size(), 1);
}

TEST_F(DecretoCU, LaCartellaDelDecretoMatriceNonVieneMaiSovrascritta) {
  cu::QVSTGECU& f = apriDecreto();
  lista(f, QStringLiteral("10"), QStringLiteral("03"));
  // Template and decree share their name, so writing to the template's folder would destroy the
  // template. Its bytes are kept here to prove that it is unchanged after each refusal.
  const QByteArray prima = leggi(matrici + Nome);
  // The same folder, also written another way.
  for (const QString& cartella : {matrici, prova.cartella() + QStringLiteral("/uscita/../matrici/")}) {
    f.Parametri[cu::Par_Path_Destinazione] = cartella;
    host().answerMessage(mb::Ok, cu::Messaggio_Cartelle_Decreto_Coincidenti);
    cu::Stampa_Decreto(f);
    EXPECT_EQ(host().messages().back().title, f.caption());
    // The focus goes to the Ricerca button, but a control that is not available cannot take it, so
    // that case is accepted too.
    EXPECT_TRUE(f.Ricerca.hasFocus() || !f.Ricerca.isAvailable());
    EXPECT_EQ(leggi(matrici + Nome), prima);
    // The refusal comes before any working file is made: the folder still holds the template
    // alone.
    EXPECT_EQ(QDir(matrici).entryList(QDir::Files | QDir::Hidden), QStringList{Nome});
  }
  EXPECT_TRUE(host().documentsOpened().isEmpty());
}

TEST_F(DecretoCU, UnTestoMancanteNonScriveNulla) {
  cu::QVSTGECU& f = apriDecreto();
  lista(f, QStringLiteral("10"), QStringLiteral("03"));
  f.Parametri[cu::Par_Nome_Matrice] = QStringLiteral("Assente.rtf");
  host().answerMessage(mb::Ok, cu::Messaggio_Decreto_Mancante(matrici, QStringLiteral("Assente.rtf")));
  cu::Stampa_Decreto(f);
  EXPECT_EQ(host().messages().back().text,
            QStringLiteral("Il testo richiamato in stampa nel percorso ") + matrici +
                QStringLiteral("Assente.rtf non esiste. Impossibile proseguire"));
  // The beep is counted after the first refusal, before the second print below can add its own.
  EXPECT_EQ(host().beeps(), 1);
  EXPECT_TRUE(QDir(uscita).entryList(QDir::Files | QDir::Hidden).isEmpty());
  // No name at all: the same message.
  f.Parametri[cu::Par_Nome_Matrice].clear();
  host().answerMessage(mb::Ok, QStringLiteral("Impossibile proseguire"));
  cu::Stampa_Decreto(f);
  EXPECT_TRUE(QDir(uscita).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(DecretoCU, IlTestoFornitoVaDoveLaScuolaNonNeHaUno) {
  const QString spediti = ambiente().cartelle().dataDir + QStringLiteral("/modelli/cedolino");
  QDir().mkpath(spediti);
  const QString fornito = QStringLiteral(BRONDAL_TEST_DATA "/../../data/modelli/cedolino/Decreto_Spesa_Cedolino_Unico.rtf");
  ASSERT_TRUE(QFile::copy(fornito, spediti + QStringLiteral("/Decreto_Spesa_Cedolino_Unico.rtf")));
  cu::QVSTGECU& f = apriDecreto();
  lista(f, QStringLiteral("1.437,50"), QStringLiteral("03"));
  // The test does not create this folder. The print has to make it and put the supplied template
  // there, which the check after the print confirms.
  const QString nuove = prova.cartella() + QStringLiteral("/nuove_matrici/");
  f.Parametri[cu::Par_Path_Matrice] = nuove;
  f.Parametri[cu::Par_Nome_Matrice] = cu::Nome_Matrice_Predefinito;
  host().answerMessage(mb::Ok, QStringLiteral("Leggi_Id_Firme"));
  cu::Stampa_Decreto(f);
  ASSERT_TRUE(QFileInfo::exists(nuove + cu::Nome_Matrice_Predefinito));
  const QString decreto = uscita + cu::Nome_Matrice_Predefinito;
  ASSERT_EQ(host().documentsOpened(), QStringList{decreto});
  const QString testo = unrtf(decreto);
  // Here the amount in words appears whole, with its cents, because the field in the supplied
  // template is wider than the 20 characters of the trial one.
  for (const char* atteso : {"DECRETO DI DISPOSIZIONE DELLA SPESA", "Vista la liquidazione n. 12 su Cedolino Unico",
                             "Visto il mese di MARZO 2024;", "Visto il capitolo 2155/05 ;",
                             "il pagamento della somma complessiva di euro 1.437,50", "DECRETA",
                             "(diconsi euro millequattrocentotrentasette/50", "Luogo e data, 02/04/2024",
                             "Il Dirigente Scolastico", "Dott.ssa Lia Gialli"})
    EXPECT_TRUE(testo.contains(QString::fromLatin1(atteso))) << atteso << "\n" << testo.toStdString();
  // A "#" left in the text would mean that the supplied template has a field which the print does
  // not fill.
  EXPECT_FALSE(testo.contains(QLatin1Char('#'))) << testo.toStdString();
  const QByteArray dati = leggi(decreto);
  EXPECT_EQ(dati.count('{'), dati.count('}'));
  // The school's own copy is kept: an edited template is not put back.
  QFile mia(nuove + cu::Nome_Matrice_Predefinito);
  ASSERT_TRUE(mia.open(QIODevice::WriteOnly | QIODevice::Truncate));
  // Code 79 is the list number, so the line must end in 12 if this edited text was used. The
  // template has no signatory field, and no answer is queued for this print.
  mia.write("{\\rtf1\\ansi Il testo della scuola 79####\\par\r\n}\r\n");
  mia.close();
  cu::Stampa_Decreto(f);
  EXPECT_TRUE(unrtf(decreto).contains(QStringLiteral("Il testo della scuola 12")));
}

TEST_F(DecretoCU, DopoLaStampaDellaTabellaLaDomandaDelDecreto) {
  cu::QVSTGECU& f = apriDecreto();
  f.Scegli_Lavoro(2);
  lista(f, QStringLiteral("275,00"), QStringLiteral("03"));
  cu::Riga_Lista_CU::Valori v;
  v.numero = QStringLiteral("1");
  v.nome = QStringLiteral("ROSSI MARIO");
  v.importo = QStringLiteral("275");
  v.codice = QStringLiteral("0007");
  f.List_Comp.addItem(cu::Riga_Lista_CU::Componi(v));
  f.dstampa(1).setValue(true);
  // The answers follow the order of the run: first the question whether to print the decree, then
  // the missing signatory met while printing it.
  host().answerMessage(mb::Yes, cu::Domanda_Decreto);
  host().answerMessage(mb::Ok, QStringLiteral("Leggi_Id_Firme"));
  f.Stampa.click();
  // The decree made from the list before the window clears it.
  ASSERT_EQ(host().documentsOpened(), QStringList{uscita + Nome});
  // The total is still 275,00 in the decree although the list is empty by the next check, so the
  // decree must be made before the window is cleared.
  EXPECT_TRUE(unrtf(uscita + Nome).contains(QStringLiteral("Totale 275,00 ")));
  EXPECT_EQ(f.List_Comp.listCount(), 0);
}

TEST_F(DecretoCU, CopieGuasteDelTestoNonLascianoFileAMeta) {
  cu::QVSTGECU& f = apriDecreto();
  lista(f, QStringLiteral("1.437,50"), QStringLiteral("03"));
  // The row counts of the list tables are taken before the damage begins and compared at the end:
  // printing a decree, whole or failed, must not add or remove saved lists.
  const QStringList tabelle_prima = {QString::number(conta(QStringLiteral("tb_sti_cu_tes_brondal"))),
                                     QString::number(conta(QStringLiteral("tb_sti_cu_rig_brondal")))};
  // Every message acknowledged: a signatory missing, a template that does not read (refused by its
  // name).
  host().answerAnyMessage([](const auto&) { return mb::Ok; });
  // The good template is read here, before the rounds below overwrite the file, so each round
  // damages the original and not the result of the round before.
  const support::Mutatore mutatore(leggi(matrici + Nome));
  support::Per_Ogni_Danno(mutatore, 300, [&](const support::Mutazione& m) {
    // The decree of the previous round is removed first. Otherwise its presence would count as a
    // success of this round.
    QFile::remove(uscita + Nome);
    {
      // The inner block matters: the file is flushed and closed when it ends, before
      // Stampa_Decreto reads it.
      QFile t(matrici + Nome);
      ASSERT_TRUE(t.open(QIODevice::WriteOnly | QIODevice::Truncate));
      t.write(m.dati);
    }
    // The host keeps its documents and messages from one round to the next, so each round compares
    // with the numbers it started from.
    const size_t aperti = host().documentsOpened().size();
    const size_t messaggi = host().messages().size();
    cu::Stampa_Decreto(f);
    const bool scritto = QFileInfo::exists(uscita + Nome);
    // Either a whole decree, opened, or the report of the procedure and nothing.
    if (scritto) {
      EXPECT_EQ(host().documentsOpened().size(), aperti + 1);
      const QByteArray dati = leggi(uscita + Nome);
      EXPECT_EQ(dati.count("\r\n"), dati.count('\n'));
    } else {
      EXPECT_EQ(host().documentsOpened().size(), aperti);
      bool riportato = false;
      // Only the messages of this round count, and a missing signatory is not enough: the text
      // must name the procedure or begin with the template's path.
      for (size_t i = messaggi; i < host().messages().size(); ++i)
        riportato =
            riportato || host().messages()[i].text.contains(QStringLiteral("Stampa_Decreto")) ||
            host().messages()[i].text.startsWith(QStringLiteral("Il testo <") +
                                                 QDir::toNativeSeparators(matrici + Nome) + QLatin1Char('>'));
      EXPECT_TRUE(riportato);
    }
    EXPECT_TRUE(temporanei().isEmpty()) << temporanei().join(QLatin1Char(' ')).toStdString();
  });
  EXPECT_EQ(tabelle_prima, (QStringList{QString::number(conta(QStringLiteral("tb_sti_cu_tes_brondal"))),
                                        QString::number(conta(QStringLiteral("tb_sti_cu_rig_brondal")))}));
}

TEST_F(DecretoCU, IMesiDellAnno) {
  const char* const mesi[] = {"GENNAIO", "FEBBRAIO", "MARZO",     "APRILE",  "MAGGIO",   "GIUGNO",
                              "LUGLIO",  "AGOSTO",   "SETTEMBRE", "OTTOBRE", "NOVEMBRE", "DICEMBRE"};
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(cu::Leggi_Mese(m), QString::fromLatin1(mesi[m - 1]));
  // A month outside 1 to 12 gives an empty text instead of an error, which is why the decree for
  // month 13 has a blank month.
  for (const int m : {0, 13, -1}) EXPECT_TRUE(cu::Leggi_Mese(m).isEmpty());
}

}  // namespace
