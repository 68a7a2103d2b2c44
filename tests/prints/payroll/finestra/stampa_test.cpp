#include "../prova_stipendi.h"

#include "output/dispositivo.h"
#include "output/memo_letture.h"
#include "platform/db/tabelle.h"
#include "shell/messaggi.h"
#include "support/cartella_openpyxl.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <optional>
#include <utility>

namespace prova_stipendi {

class StampaStipendi : public ProvaStipendi {
 protected:
  // Every preview page holds 66 records of at least 132 characters.
  static void controllaVideo(const QList<QStringList>& pagine) {
    for (qsizetype p = 0; p < pagine.size(); ++p) {
      const QStringList& pagina = pagine.at(p);
      if (p + 1 < pagine.size())
        EXPECT_EQ(pagina.size(), output::Righe_Pagina_Video);
      else
        EXPECT_LE(pagina.size(), output::Righe_Pagina_Video);
      for (const QString& r : pagina) EXPECT_GE(r.size(), output::Lunghezza_Record_Video);
    }
  }
};

TEST_F(StampaStipendi, TabellaDiLiquidazioneParteGeneraleAlVideo) {
  QVSTSTST& f = apri();
  ASSERT_TRUE(f.Stampa_Sel.choose(0));
  ASSERT_TRUE(f.dstampa(1).click());
  f.Da_Mese_Sel.setListIndex(2);
  f.A_Mese_Sel.setListIndex(2);
  f.Cod_In.setText(QStringLiteral("B"));
  f.Cod_Fi.setText(QStringLiteral("D"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_TRUE(host().messages().empty());
  const QList<QStringList> pagine = pagineVideo();
  ASSERT_FALSE(pagine.isEmpty());
  controllaVideo(pagine);
  const QStringList r = righe(pagine);
  EXPECT_TRUE(r.at(1).endsWith(QStringLiteral("Foglio n. 0001 ===")));
  confrontaOro(QStringLiteral("liquidazione_generale"), QStringLiteral("video.txt"), r);
}

TEST_F(StampaStipendi, RegistroDiTreDipendentiUnoSenzaRiepiloghi) {
  esegui(QStringLiteral("DELETE FROM tb_cnl_dip WHERE fs_dip_id NOT IN ('0004', '0005', '0006')"));
  QVSTSTST& f = apri();
  ASSERT_TRUE(f.Stampa_Sel.choose(6));
  ASSERT_TRUE(f.Tipo_Reg(1).value());
  ASSERT_TRUE(f.dstampa(1).click());
  // Every paying school.
  f.Scuola_Sel.setListIndex(f.Scuola_Sel.listCount() - 1);
  f.Da_Mese_Sel.setListIndex(0);
  f.A_Mese_Sel.setListIndex(2);
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_TRUE(host().messages().empty());
  const QList<QStringList> pagine = pagineVideo();
  // The two employees with summaries, each on a page of his own; the third prints nothing.
  ASSERT_EQ(pagine.size(), 2);
  controllaVideo(pagine);
  confrontaOro(QStringLiteral("registro_generale"), QStringLiteral("video.txt"), righe(pagine));
}

TEST_F(StampaStipendi, NienteDaStampare) {
  QVSTSTST& f = apri();
  ASSERT_TRUE(f.dstampa(1).click());
  f.Cod_In.setText(QStringLiteral("ZZZZ"));
  f.Cod_Fi.setText(QStringLiteral("ZZZZ"));
  host().answerMessage(mb::Ok,
                       QStringLiteral("Non Ci Sono Elementi che soddisfano le selezioni programmate."));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().findOpenForm(QStringLiteral("FrmVideo")), nullptr);
}

TEST_F(StampaStipendi, IlFileHaSoloLeRigheConGliStessiSeparatori) {
  QVSTSTST& f = apri();
  ASSERT_TRUE(f.Stampa_Sel.choose(0));
  ASSERT_TRUE(f.dstampa(2).click());
  ASSERT_TRUE(f.Sep_Campo.edit(QStringLiteral("124")));
  ASSERT_TRUE(f.Intesta_Stampa.focus());
  f.Da_Mese_Sel.setListIndex(0);
  f.A_Mese_Sel.setListIndex(1);
  const QString percorso = prova.cartella() + QStringLiteral("/stipendi.txt");
  host().answerSaveFile(percorso);
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  ASSERT_FALSE(host().saveDialogs().empty());
  QFile file(percorso);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QStringList righeFile = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
  ASSERT_EQ(righeFile.takeLast(), QString());
  ASSERT_GT(righeFile.size(), 2);
  EXPECT_TRUE(righeFile.first().startsWith(QStringLiteral("Prog|Cognome e Nome")));
  const qsizetype barre = righeFile.first().count(QLatin1Char('|'));
  for (const QString& r : righeFile) {
    EXPECT_EQ(r.count(QLatin1Char('|')), barre) << r.toStdString();
    EXPECT_FALSE(r.contains(QLatin1Char('=')));
    EXPECT_FALSE(r.contains(QStringLiteral("TOTALE")));
    EXPECT_FALSE(r.startsWith(QStringLiteral("Data di Stampa")));
  }
}

// The withholding, salary-item and settlement sections of the built-in definitions, as a
// liquidation table of March for the surnames B to D.
TEST_F(StampaStipendi, TabelleDiLiquidazioneDelleSezioniDiDettaglio) {
  struct Caso {
    int definizione;
    const char* oro;
  };
  const Caso casi[] = {{1, "liquidazione_ritenute"},
                       {2, "liquidazione_ritenute_datore"},
                       {3, "liquidazione_voci"},
                       {4, "liquidazione_liquidazioni"}};
  for (const Caso& caso : casi) {
    SCOPED_TRACE(caso.oro);
    QVSTSTST& f = apri();
    ASSERT_TRUE(f.Stampa_Sel.choose(caso.definizione));
    ASSERT_TRUE(f.dstampa(1).click());
    f.Da_Mese_Sel.setListIndex(2);
    f.A_Mese_Sel.setListIndex(2);
    f.Cod_In.setText(QStringLiteral("B"));
    f.Cod_Fi.setText(QStringLiteral("D"));
    ASSERT_TRUE(f.CmdOk.click());
    EXPECT_TRUE(host().messages().empty());
    const QList<QStringList> pagine = pagineVideo();
    ASSERT_FALSE(pagine.isEmpty());
    controllaVideo(pagine);
    confrontaOro(QString::fromLatin1(caso.oro), QStringLiteral("video.txt"), righe(pagine));
    host().closeForm(f);
  }
}

// The same sections in the register of three employees, one without pay summaries: each
// employee's totals carry only his own salary items.
TEST_F(StampaStipendi, RegistriDelleSezioniDiDettaglio) {
  esegui(QStringLiteral("DELETE FROM tb_cnl_dip WHERE fs_dip_id NOT IN ('0004', '0005', '0006')"));
  struct Caso {
    int definizione;
    const char* oro;
  };
  const Caso casi[] = {{7, "registro_ritenute"}, {9, "registro_voci"}, {10, "registro_liquidazioni"}};
  for (const Caso& caso : casi) {
    SCOPED_TRACE(caso.oro);
    QVSTSTST& f = apri();
    ASSERT_TRUE(f.Stampa_Sel.choose(caso.definizione));
    ASSERT_TRUE(f.Tipo_Reg(1).value());
    ASSERT_TRUE(f.dstampa(1).click());
    f.Scuola_Sel.setListIndex(f.Scuola_Sel.listCount() - 1);
    f.Da_Mese_Sel.setListIndex(0);
    f.A_Mese_Sel.setListIndex(2);
    ASSERT_TRUE(f.CmdOk.click());
    EXPECT_TRUE(host().messages().empty());
    const QList<QStringList> pagine = pagineVideo();
    ASSERT_FALSE(pagine.isEmpty());
    controllaVideo(pagine);
    confrontaOro(QString::fromLatin1(caso.oro), QStringLiteral("video.txt"), righe(pagine));
    host().closeForm(f);
  }
}

// A "|" file of the detail sections: every line has the same separators, the detail rows after
// the first of a summary included, and there are no totals lines.
TEST_F(StampaStipendi, IlFileDelleSezioniDiDettaglio) {
  for (const int definizione : {1, 3, 4}) {
    SCOPED_TRACE(definizione);
    QVSTSTST& f = apri();
    ASSERT_TRUE(f.Stampa_Sel.choose(definizione));
    ASSERT_TRUE(f.dstampa(2).click());
    ASSERT_TRUE(f.Sep_Campo.edit(QStringLiteral("124")));
    ASSERT_TRUE(f.Intesta_Stampa.focus());
    f.Da_Mese_Sel.setListIndex(0);
    f.A_Mese_Sel.setListIndex(1);
    const QString percorso = prova.cartella() + QStringLiteral("/dettagli%1.txt").arg(definizione);
    host().answerSaveFile(percorso);
    host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
    ASSERT_TRUE(f.CmdOk.click());
    QFile file(percorso);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList righeFile = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
    ASSERT_EQ(righeFile.takeLast(), QString());
    ASSERT_GT(righeFile.size(), 2);
    const qsizetype barre = righeFile.first().count(QLatin1Char('|'));
    for (const QString& r : righeFile) {
      EXPECT_EQ(r.count(QLatin1Char('|')), barre) << r.toStdString();
      EXPECT_FALSE(r.contains(QStringLiteral("TOTALE")));
      EXPECT_FALSE(r.contains(QStringLiteral("Totale ")));
    }
    host().closeForm(f);
  }
}

// With TAB between the fields the file becomes a workbook: each part of it well formed, the cells
// typed (texts shared, amounts as numbers), the titles once and a row per pay summary, no rule and
// no totals; the parts against their golden files.
TEST_F(StampaStipendi, ConLaTabulazioneUnaCartellaDiLavoro) {
  QVSTSTST& f = apri();
  ASSERT_TRUE(f.Stampa_Sel.choose(0));
  ASSERT_TRUE(f.dstampa(2).click());
  ASSERT_TRUE(f.Sep_Campo.edit(QStringLiteral("9")));
  ASSERT_TRUE(f.Intesta_Stampa.focus());
  f.Da_Mese_Sel.setListIndex(2);
  f.A_Mese_Sel.setListIndex(2);
  f.Cod_In.setText(QStringLiteral("B"));
  f.Cod_Fi.setText(QStringLiteral("D"));
  const QString file = prova.cartella() + QStringLiteral("/stipendi.xlsx");
  host().answerSaveFile(file);
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messageTexts(), QStringList{QStringLiteral("Elaborazione terminata")});
  ASSERT_TRUE(QFileInfo::exists(file));

  const auto esegui = [](const QString& programma, const QStringList& argomenti, const QByteArray& ingresso) {
    QProcess p;
    p.start(programma, argomenti);
    p.write(ingresso);
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(60000)) << programma.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << programma.toStdString() << ": " << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput();
  };
  QString foglio;
  for (const QString& parte :
       {QStringLiteral("xl/worksheets/sheet1.xml"), QStringLiteral("xl/sharedStrings.xml")}) {
    SCOPED_TRACE(parte.toStdString());
    const QByteArray xml = esegui(QStringLiteral("unzip"), {QStringLiteral("-p"), file, parte}, {});
    ASSERT_FALSE(xml.isEmpty());
    esegui(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("-")}, xml);
    const QString formattato = QString::fromUtf8(
        esegui(QStringLiteral("xmllint"), {QStringLiteral("--format"), QStringLiteral("-")}, xml));
    QStringList righe = formattato.split(QLatin1Char('\n'));
    if (!righe.isEmpty() && righe.last().isEmpty()) righe.removeLast();
    confrontaOro(QStringLiteral("liquidazione_cartella"), parte.section(QLatin1Char('/'), -1), righe);
    if (foglio.isEmpty()) foglio = QString::fromUtf8(xml);
  }
  EXPECT_TRUE(foglio.contains(QLatin1String("t=\"s\""))) << "no shared text cell";
  EXPECT_TRUE(foglio.contains(
      QRegularExpression(QStringLiteral("<c r=\"[A-Z]+[0-9]+\"( s=\"[0-9]+\")?( t=\"n\")?><v>"))))
      << "no number cell";
  // The titles and the three pay summaries of March for the surnames B to D.
  EXPECT_EQ(foglio.count(QStringLiteral("<row ")), 1 + 3);
  EXPECT_FALSE(foglio.contains(QLatin1String("=====")));
  // As a spreadsheet opens it: the titles, each column's width, one kind per column.
  {
    QString errore;
    const std::optional<support::Foglio_Openpyxl> letto = support::leggiConOpenpyxl(file, &errore);
    ASSERT_TRUE(letto) << "python3-openpyxl: " << errore.toStdString();
    EXPECT_EQ(support::problemiColonne(*letto), QStringList());
  }
  EXPECT_FALSE(foglio.contains(QLatin1String("TOTALE")));
}

// A salary item of no year (an older archive) belongs to every year: the year's table prints it
// under each pay summary of its employee, as his own read gives it, whether or not the rest of the
// archive has such rows.
TEST_F(StampaStipendi, UnaVoceSenzaAnnoEntraNellaTabellaDellAnno) {
  const auto stampa = [&] {
    QVSTSTST& f = apri();
    EXPECT_TRUE(f.Stampa_Sel.choose(3));
    EXPECT_TRUE(f.dstampa(1).click());
    f.Da_Mese_Sel.setListIndex(2);
    f.A_Mese_Sel.setListIndex(2);
    f.Cod_In.setText(QStringLiteral("B"));
    f.Cod_Fi.setText(QStringLiteral("D"));
    EXPECT_TRUE(f.CmdOk.click());
    EXPECT_TRUE(host().messages().empty());
    const QStringList r = righe(pagineVideo());
    host().closeForm(f);
    return r;
  };
  const auto conImporto = [](const QStringList& r) {
    return r.filter(QStringLiteral("4.321,09")).size();
  };
  const QStringList prima = stampa();
  ASSERT_FALSE(prima.isEmpty());
  EXPECT_EQ(conImporto(prima), 0);
  esegui(QStringLiteral("INSERT INTO tb_sti_rsp_voci SELECT 990000 + ROW_NUMBER() OVER (), fs_rst_dip_id, NULL, NULL, "
                        "NULL, NULL, '0001', 4321.09, 30, 0, NULL FROM (SELECT DISTINCT fs_rst_dip_id FROM "
                        "tb_sti_rst_mas)"));
  const QStringList dopo = stampa();
  EXPECT_GT(conImporto(dopo), 0);
  EXPECT_GT(dopo.size(), prima.size());
}

}  // namespace prova_stipendi

namespace prova_stipendi {

// The year's pay summaries come in the order of the database's read, put in that order here or
// left to the database: structure codes in small and capital letters (which the table compares
// without regard to case), then one that is not plain ASCII, which only the database orders.
TEST_F(StampaStipendi, IRiepiloghiDellAnnoNellOrdineDellaLettura) {
  platform::db::Connessione& c = ambiente().connessione();
  const QString anno = [&] {
    QVSTSTST& f = apri();
    const QString testo = f.Anno_Sel.text();
    host().closeForm(f);
    return testo;
  }();
  const std::optional<platform::db::StrutturaTabella> struttura =
      platform::db::strutturaTabella(c, QStringLiteral("tb_sti_rst_mas"));
  ASSERT_TRUE(struttura);
  const qlonglong modello =
      c.query(QStringLiteral("SELECT MIN(rowid) FROM tb_sti_rst_mas WHERE fs_rst_anno = ? AND fs_rst_mese = '03'"),
              {anno})
          .value(0)
          .toLongLong();
  // A copy of a March summary under structure `codice`, with gross pay `lordo`.
  const auto copia = [&](const QString& codice, int lordo) {
    QStringList valori;
    for (const QString& colonna : struttura->colonne)
      valori << (colonna == QLatin1String("fs_rst_strl_id")  ? QStringLiteral("?")
                 : colonna == QLatin1String("fdc_rst_lordo") ? QString::number(lordo)
                                                             : colonna);
    esegui(QStringLiteral("INSERT INTO tb_sti_rst_mas (") + struttura->colonne.join(QLatin1Char(',')) +
               QStringLiteral(") SELECT ") + valori.join(QLatin1Char(',')) +
               QStringLiteral(" FROM tb_sti_rst_mas WHERE rowid = ?"),
           {codice, modello});
  };
  const QStringList importi{QStringLiteral("1.111,00"), QStringLiteral("2.222,00"), QStringLiteral("3.333,00"),
                            QStringLiteral("4.444,00")};
  // The copies' amounts in the order the print gives them, and in the order of the read.
  const auto stampati = [&] {
    QVSTSTST& f = apri();
    EXPECT_TRUE(f.Stampa_Sel.choose(0));
    EXPECT_TRUE(f.dstampa(1).click());
    // Every paying school.
    f.Scuola_Sel.setListIndex(f.Scuola_Sel.listCount() - 1);
    f.Da_Mese_Sel.setListIndex(2);
    f.A_Mese_Sel.setListIndex(2);
    EXPECT_TRUE(f.CmdOk.click());
    EXPECT_TRUE(host().messages().empty()) << host().messageTexts().join(QLatin1Char('\n')).toStdString();
    QStringList ordine;
    for (const QString& riga : righe(pagineVideo()))
      for (const QString& importo : importi)
        if (riga.contains(QLatin1Char(' ') + importo + QLatin1Char('|'))) ordine << importo;
    host().closeForm(f);
    return ordine;
  };
  const auto letti = [&] {
    QStringList ordine;
    platform::db::Recordset rs = c.query(
        QStringLiteral("SELECT fdc_rst_lordo FROM tb_sti_rst_mas WHERE fs_rst_anno = ? ORDER BY fs_rst_strl_id, "
                       "fs_rst_dip_id, fs_rst_anno, fs_rst_mese, fs_rst_istl_id"),
        {anno});
    for (; !rs.eof(); rs.moveNext()) {
      const int lordo = int(rs.valueAt(0).toDouble());
      if (lordo % 1111 == 0 && lordo / 1111 >= 1 && lordo / 1111 <= 4) ordine << importi.at(lordo / 1111 - 1);
    }
    return ordine;
  };
  copia(QStringLiteral("c"), 3333);
  copia(QStringLiteral("a"), 1111);
  copia(QStringLiteral("B"), 2222);
  EXPECT_EQ(stampati(), (QStringList{importi[0], importi[1], importi[2]}));
  EXPECT_EQ(stampati(), letti());
  copia(QStringLiteral("è"), 4444);
  const QStringList conAccento = stampati();
  EXPECT_EQ(conAccento.size(), 4);
  EXPECT_EQ(conAccento, letti());
}

// The general section reads a summary's columns by the places they have in the run's read: on a
// host whose summaries lack a column the section prints, every summary tells that column's error
// on each field that reads it, inside a run as each read by name does outside one, and the lines
// are the same.
TEST_F(StampaStipendi, LaParteGeneraleSenzaUnaColonnaNellaCorsaEFuori) {
  esegui(QStringLiteral("ALTER TABLE tb_sti_rst_mas DROP COLUMN fdc_rst_netto"));
  QVSTSTST& f = apri();
  ASSERT_TRUE(f.Stampa_Sel.choose(0));
  ASSERT_FALSE(f.Arrays.Campi_In_Stampa[0].isEmpty());
  f.Anno_Sel.setText(QStringLiteral("2024"));
  const auto stampa = [&](bool nellaCorsa) {
    std::pair<QStringList, QStringList> fatto;
    host().answerAnyMessage([&fatto](const support::ScriptedHost::Message& m) {
      fatto.second << m.text;
      return mb::Ok;
    });
    std::optional<output::Memo_Letture::Corsa> corsa;
    if (nellaCorsa) corsa.emplace(ambiente());
    f.Gen = ambiente().connessione().query(
        QStringLiteral("SELECT * FROM tb_sti_rst_mas WHERE fs_rst_anno = '2024' ORDER BY fs_rst_dip_id, "
                       "fs_rst_mese, fs_rst_istl_id, fs_rst_strl_id"));
    for (f.PrRiga = 1; !f.Gen.eof(); f.Gen.moveNext(), ++f.PrRiga) {
      QString riga = QStringLiteral("|");
      f.RigaDiStampa_da_Generale(riga);
      fatto.first << riga;
    }
    f.Gen.close();
    corsa.reset();
    host().answerAnyMessage([](const support::ScriptedHost::Message&) { return mb::Ok; });
    return fatto;
  };
  const auto fuori = stampa(false);
  const auto dentro = stampa(true);
  ASSERT_GT(fuori.first.size(), 1);
  // The net pay (23) and the difference (25) that reads it tell their error on every summary.
  EXPECT_EQ(fuori.second.size(), 2 * fuori.first.size());
  for (const QString& m : fuori.second) EXPECT_TRUE(m.contains(QStringLiteral("3265"))) << m.toStdString();
  EXPECT_EQ(dentro.first, fuori.first);
  EXPECT_EQ(dentro.second, fuori.second);
  f.Totali_Generale.fill(0.0);
}

}  // namespace prova_stipendi

namespace prova_stipendi {

// The standard print on the printer is two jobs: when the printer does not take the general part,
// that is said once and the run ends there, without asking for the withholdings' part.
TEST_F(StampaStipendi, UnaParteGeneraleNonPresaDallaStampanteFermaLaStampaStandard) {
  QVSTSTST& f = apri();
  if (!f.St_Std.isTicked()) ASSERT_TRUE(f.St_Std.click());
  ASSERT_TRUE(f.St_Std.isTicked());
  ASSERT_TRUE(f.dstampa(0).click());
  f.Da_Mese_Sel.setListIndex(2);
  f.A_Mese_Sel.setListIndex(2);
  host().recordingPrinter().failNextEnd(platform::codici::StampanteNonDisponibile);
  host().answerMessage(mb::Yes, QStringLiteral("Confermi l 'Operazione ?"));
  host().answerMessage(mb::Yes, QStringLiteral("superiore a 132 caratteri"));
  host().answerMessage(mb::Ok, QStringLiteral("la stampa non è stata eseguita"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messages().size(), 3u) << host().messageTexts().join(QLatin1Char('\n')).toStdString();
  // In the printer's words, under the window's caption.
  EXPECT_EQ(host().messages().back().text,
            QStringLiteral("La stampante ") + host().recordingPrinter().current().deviceName +
                QStringLiteral(" non è disponibile: la stampa non è stata eseguita.") + shell::ACapo +
                QStringLiteral("Scegliere la stampante tramite il tasto <Imposta>."));
  EXPECT_EQ(host().messages().back().title, f.caption());
  EXPECT_FALSE(host().messageTexts().join(QLatin1Char('\n')).contains(QStringLiteral("seconda parte")));
  EXPECT_FALSE(host().messageTexts().contains(QStringLiteral("Elaborazione terminata")));
  for (const auto& documento : host().recordingPrinter().documents()) EXPECT_FALSE(documento.ended);
}

}  // namespace prova_stipendi

namespace prova_stipendi {

// "Stampa Scritture a Scelta" on a printer that goes away at the first line: the printer's own
// words once, under the window's caption, and the run ends there; no question for the employees
// after it, no generic error box, no end message.
TEST_F(StampaStipendi, UnaStampanteToltaDuranteLaStampaPilotataFermaLeDomande) {
  QVSTSTST& f = apri();
  if (f.St_Std.isTicked()) ASSERT_TRUE(f.St_Std.click());
  ASSERT_TRUE(f.dstampa(0).click());
  ASSERT_TRUE(f.Tipo_Reg(1).click());
  if (!f.Pilota.isTicked()) ASSERT_TRUE(f.Pilota.click());
  f.Da_Mese_Sel.setListIndex(0);
  f.A_Mese_Sel.setListIndex(11);
  host().recordingPrinter().failNextDocument(platform::codici::StampanteNonDisponibile);
  QList<support::ScriptedHost::Message> visti;
  host().answerAnyMessage([&visti](const support::ScriptedHost::Message& m) {
    visti << m;
    return (m.style & 0xF) == mb::OkOnly ? mb::Ok : mb::Yes;
  });
  ASSERT_TRUE(f.CmdOk.click());
  host().answerAnyMessage([](const support::ScriptedHost::Message&) { return mb::Ok; });

  int domande = 0;
  QStringList errori;
  for (const auto& m : visti) {
    if (m.title == QStringLiteral("Stampa Pilotata")) ++domande;
    if (m.text.startsWith(QStringLiteral("Si è verificato"))) errori << m.text;
  }
  const QString tutti = host().messageTexts().join(QLatin1Char('\n'));
  EXPECT_EQ(domande, 1) << tutti.toStdString();
  EXPECT_TRUE(errori.isEmpty()) << errori.join(QLatin1Char('\n')).toStdString();
  ASSERT_FALSE(visti.isEmpty());
  EXPECT_EQ(visti.back().text,
            QStringLiteral("La stampante ") + host().recordingPrinter().current().deviceName +
                QStringLiteral(" non è disponibile: la stampa non è stata eseguita.") + shell::ACapo +
                QStringLiteral("Scegliere la stampante tramite il tasto <Imposta>."));
  EXPECT_EQ(visti.back().title, f.caption());
  EXPECT_FALSE(host().messageTexts().contains(QStringLiteral("Elaborazione terminata")));
  for (const auto& documento : host().recordingPrinter().documents()) EXPECT_FALSE(documento.ended);

  // The window takes the next run as ever.
  visti.clear();
  host().answerAnyMessage([&visti](const support::ScriptedHost::Message& m) {
    visti << m;
    return (m.style & 0xF) == mb::OkOnly ? mb::Ok : mb::Cancel;
  });
  ASSERT_TRUE(f.CmdOk.click());
  host().answerAnyMessage([](const support::ScriptedHost::Message&) { return mb::Ok; });
  ASSERT_FALSE(visti.isEmpty());
  EXPECT_EQ(visti.front().title, QStringLiteral("Stampa Pilotata"));
}

}  // namespace prova_stipendi
