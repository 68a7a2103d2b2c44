#include "platform/text/codec.h"
#include "prints/staff/media_sof.h"
#include "prova_export.h"

namespace prova_export {

namespace {

namespace mb = platform::mb;

// The temporary staff of the school year 2022/23, what was exported before included.
const QString kSupplenti = QStringLiteral("2022090120230831111");
// Every appointment type but X01, from 1 September 2022 to the print date, without what was
// exported before.
const QString kTutti = QStringLiteral("2022090100000000110");

}  // namespace

class Esportazione : public ProvaExport {
 protected:
  static QByteArray oro(const QString& nome) {
    QFile in(QStringLiteral(BRONDAL_TEST_DATA "/tfr/supplenti_2022/") + nome);
    EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << in.fileName().toStdString();
    return in.readAll();
  }

  void confrontaTutti(const QString& caso) {
    for (const QString& nome : kFile) confrontaFile(caso, nome);
  }

  // The control list against tests/data/tfr/<caso>/controllo.txt (UTF-8, one line per record).
  static void confrontaControllo(const QString& caso, const QStringList& video) {
    const QString percorso = QStringLiteral(BRONDAL_TEST_DATA "/tfr/") + caso + QStringLiteral("/controllo.txt");
    const QByteArray testo = video.join(QLatin1Char('\n')).toUtf8() + '\n';
    if (qEnvironmentVariableIsSet("BRONDAL_AGGIORNA_ORO")) {
      QFile out(percorso);
      ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
      out.write(testo);
      return;
    }
    QFile in(percorso);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << percorso.toStdString();
    EXPECT_EQ(QString::fromUtf8(in.readAll()), QString::fromUtf8(testo));
  }

  // Each record has its length and the separator at the positions of the format.
  static void controllaFormato(const QList<QByteArray>& righe, int lunghezza, QList<int> separatori,
                               char separatore = '|') {
    for (const QByteArray& r : righe) {
      ASSERT_EQ(r.size(), lunghezza) << r.constData();
      for (const int p : separatori) EXPECT_EQ(r.at(p - 1), separatore) << p << " " << r.constData();
    }
  }

  // The marks of the host tables are those before the export and those of the lines written.
  void controllaSegni(QVDISTDI& f, const QSet<QString>& serviziPrima, const QSet<QString>& assenzePrima) {
    EXPECT_EQ(serviziSegnati(), serviziPrima + serviziNelFile(leggi(kFile[1])));
    EXPECT_EQ(assenzeSegnate(),
              assenzePrima + assenzeNelFile(leggi(kFile[2]), f) + assenzeNelFile(leggi(kFile[3]), f));
  }
};

// The temporary staff of one school year: the four files, the control list and the marks.
TEST_F(Esportazione, SupplentiDellAnno) {
  QVDISTDI& f = apri(estensioni(kSupplenti));
  const QSet<QString> serviziPrima = serviziSegnati();
  const QSet<QString> assenzePrima = assenzeSegnate();
  const QStringList video = esporta(f);
  EXPECT_TRUE(host().messages().empty());
  confrontaTutti(QStringLiteral("supplenti_2022"));
  confrontaControllo(QStringLiteral("supplenti_2022"), video);
  controllaSegni(f, serviziPrima, assenzePrima);
  EXPECT_FALSE(serviziNelFile(leggi(kFile[1])).isEmpty());
  EXPECT_EQ(f.Arrays.Parametri_Form[4], QStringLiteral("31/08/2023pgic81200x"));
  EXPECT_EQ(contenuto(), (QStringList{kFile[0], kFile[2], kFile[3], kFile[1]}));
}

// The window as the menu opens it: the options dialog asks for the period and the archives, and
// the run writes the same files as the export of that selection.
TEST_F(Esportazione, DalDialogoDelleOpzioni) {
  QVDISTDI& f = apri(prints::staff::Estensioni_Predefinite());
  host().onModal<prints::staff::MediaSof>(QStringLiteral("MediaSof"), [](prints::staff::MediaSof& d) {
    for (auto [casella, testo] : {std::pair{&d.Da_Data, QStringLiteral("01/09/2022")},
                                  std::pair{&d.A_Data, QStringLiteral("31/08/2023")}}) {
      ASSERT_TRUE(casella->focus());
      ASSERT_TRUE(casella->edit(testo));
    }
    ASSERT_TRUE(d.Tp_Sel(2).focus());
    ASSERT_TRUE(d.Tp_Sel(2).tick(true));
    ASSERT_TRUE(d.CmdOk.click());
  });
  const QStringList video = esporta(f);
  EXPECT_TRUE(host().messages().empty());
  EXPECT_EQ(f.Arrays.Selezioni_Stampa[4], kSupplenti);
  confrontaTutti(QStringLiteral("supplenti_2022"));
  confrontaControllo(QStringLiteral("supplenti_2022"), video);
}

// Every appointment type from a day to the print date, without what was exported before: services
// still running end on the print date, and nothing exported before goes out again.
TEST_F(Esportazione, TuttiFinoAllaDataDiStampa) {
  platform::ini::writeString(fileIniCondiviso(), prints::staff::Sezione_Parametri_TFR,
                             QStringLiteral("Nomine_Esc"), QStringLiteral("X01"));
  QVDISTDI& f = apri(estensioni(kTutti));
  const QSet<QString> serviziPrima = serviziSegnati();
  const QSet<QString> assenzePrima = assenzeSegnate();
  const QStringList video = esporta(f);
  EXPECT_TRUE(host().messages().empty());
  confrontaTutti(QStringLiteral("tutti_dal_2022"));
  confrontaControllo(QStringLiteral("tutti_dal_2022"), video);
  controllaSegni(f, serviziPrima, assenzePrima);
  EXPECT_TRUE((serviziNelFile(leggi(kFile[1])) & serviziPrima).isEmpty());
  EXPECT_EQ(f.Arrays.Parametri_Form[4], QStringLiteral("00/00/0000pgic81200x"));

  const QList<QByteArray> dipendenti = righe(leggi(kFile[0]));
  controllaFormato(dipendenti, 334, {1, 18, 59, 100, 102, 113, 154, 157, 198, 239, 280, 283, 334});
  controllaFormato(righe(leggi(kFile[1])), 108, {1, 18, 29, 33, 44, 55, 63, 71, 76, 78, 99, 108});
  controllaFormato(righe(leggi(kFile[2])), 65, {1, 18, 29, 40, 51, 56, 65});
  controllaFormato(righe(leggi(kFile[3])), 68, {1, 18, 29, 40, 51, 59, 68});
  // Each employee once, each in the order of the staff loop.
  QStringList codici;
  for (const QByteArray& r : dipendenti) codici << QString::fromLatin1(r.mid(1, 16));
  EXPECT_EQ(QSet<QString>(codici.begin(), codici.end()).size(), codici.size());
  // Every appointment and absence line belongs to an exported employee.
  for (const QString& nome : {kFile[1], kFile[2], kFile[3]})
    for (const QByteArray& r : righe(leggi(nome))) EXPECT_TRUE(codici.contains(QString::fromLatin1(r.mid(1, 16))));
  // A running service ends on the print date.
  EXPECT_TRUE(leggi(kFile[1]).contains("|15-01-2025|"));
}

// The files are Windows-1252: a name with an accent is one byte.
TEST_F(Esportazione, FileInWindows1252) {
  ambiente().connessione().execute(
      QStringLiteral("UPDATE tb_cnl_dip SET fs_dip_nome = 'NICCOLÒ' WHERE fs_dip_cod_fisc = 'MTAMTN81L66H501M'"));
  QVDISTDI& f = apri(estensioni(kSupplenti));
  esporta(f);
  const QList<QByteArray> dipendenti = righe(leggi(kFile[0]));
  ASSERT_FALSE(dipendenti.isEmpty());
  EXPECT_EQ(dipendenti[0].size(), 334);
  EXPECT_EQ(dipendenti[0].mid(59, 40), QByteArray("NICCOL\xD2").leftJustified(40, ' '));
}

// Every character of a record is one byte of the file and every record one line: a character the
// code page lacks outside the basic plane, or a line break inside a field, moves no field.
TEST_F(Esportazione, OgniCarattereUnByteOgniRecordUnaRiga) {
  ambiente().connessione().execute(
      QStringLiteral("UPDATE tb_cnl_dip SET fs_dip_nome = ?, fs_dip_res_via = ? WHERE fs_dip_cod_fisc = ?"),
      {QStringLiteral("MARTINA \U0001D11E"), QStringLiteral("VIA CAVOUR 81\r\nSCALA B"),
       QStringLiteral("MTAMTN81L66H501M")});
  QVDISTDI& f = apri(estensioni(kSupplenti));
  esporta(f);
  const QList<QByteArray> dipendenti = righe(leggi(kFile[0]));
  ASSERT_EQ(dipendenti.size(), righe(oro(kFile[0])).size());
  for (const QByteArray& r : dipendenti) EXPECT_EQ(r.size(), 334) << r.constData();
  EXPECT_EQ(dipendenti[0].mid(59, 40), QByteArray("MARTINA ??").leftJustified(40, ' '));
  EXPECT_EQ(dipendenti[0].mid(157, 40), QByteArray("VIA CAVOUR 81  SCALA B").leftJustified(40, ' '));
  EXPECT_EQ(dipendenti[0].at(197), '|');
}

// A second export in the same folder replaces the files; without the staff-records file the new
// lines follow those of the other files.
TEST_F(Esportazione, SecondaEsportazioneSostituisceOAggiunge) {
  QVDISTDI& f = apri(estensioni(kSupplenti));
  esporta(f);
  std::array<QByteArray, 4> primi;
  for (int i = 0; i < 4; ++i) primi[std::size_t(i)] = leggi(kFile[i]);
  ASSERT_FALSE(primi[2].isEmpty());

  ASSERT_TRUE(f.CmdOk.click());
  chiudiVideo();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(leggi(kFile[i]), primi[std::size_t(i)]) << kFile[i].toStdString();

  ASSERT_TRUE(QFile::remove(cartellaExport() + kFile[0]));
  ASSERT_TRUE(f.CmdOk.click());
  chiudiVideo();
  EXPECT_EQ(leggi(kFile[0]), primi[0]);
  for (int i = 1; i < 4; ++i) EXPECT_EQ(leggi(kFile[i]), primi[std::size_t(i)] + primi[std::size_t(i)]);
  EXPECT_EQ(contenuto().size(), 4);
}

// Absences only: the appointments file is still written, empty.
TEST_F(Esportazione, SoloAssenze) {
  QVDISTDI& f = apri(estensioni(QStringLiteral("2022090120230831011")));
  const QSet<QString> serviziPrima = serviziSegnati();
  esporta(f);
  EXPECT_TRUE(contenuto().contains(kFile[1]));
  EXPECT_TRUE(leggi(kFile[1]).isEmpty());
  EXPECT_FALSE(leggi(kFile[2]).isEmpty());
  EXPECT_EQ(serviziSegnati(), serviziPrima);
}

// On the file device the separator typed is the one of the records; the positions stay.
TEST_F(Esportazione, SulFileIlSeparatoreScelto) {
  QVDISTDI& f = apri(estensioni(kSupplenti));
  ASSERT_TRUE(f.Altre_Sel1.click());
  ASSERT_TRUE(f.dstampa(2).click());
  ASSERT_TRUE(f.Sep_Campo.focus());
  ASSERT_TRUE(f.Sep_Campo.edit(QStringLiteral("59")));
  ASSERT_TRUE(f.Data_Stampa.focus());
  const QString elenco = prova.cartella() + QStringLiteral("/controllo.txt");
  host().answerSaveFile(elenco);
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  for (const QString& nome : kFile) {
    QFile oro(QStringLiteral(BRONDAL_TEST_DATA "/tfr/supplenti_2022/") + nome);
    ASSERT_TRUE(oro.open(QIODevice::ReadOnly));
    EXPECT_EQ(leggi(nome), oro.readAll().replace('|', ';')) << nome.toStdString();
  }
  // The control list: the titles again before each service.
  QFile in(elenco);
  ASSERT_TRUE(in.open(QIODevice::ReadOnly));
  const QStringList righe = platform::text::fromWindows1252(in.readAll()).split(QStringLiteral("\r\n"));
  const qsizetype servizi = righe.filter(QStringLiteral(";pgic81200x;")).size();
  EXPECT_EQ(servizi, ProvaExport::righe(leggi(kFile[1])).size());
  EXPECT_EQ(righe.filter(QStringLiteral("Codice Fiscale  ;Cod.Meccan;")).size(), servizi);
}

// Every separator code is the byte of that code in the files: the TAB of the file device, and a code
// of the Windows code page above 127.
TEST_F(Esportazione, IlSeparatoreEIlByteDelCodice) {
  struct Caso {
    const char* codice;
    char byte;
  };
  for (const Caso& k : {Caso{"9", '\t'}, Caso{"128", '\x80'}, Caso{"167", '\xA7'}}) {
    QVDISTDI& f = apri(estensioni(kSupplenti));
    ASSERT_TRUE(f.Altre_Sel1.click());
    ASSERT_TRUE(f.dstampa(2).click());
    ASSERT_TRUE(f.Sep_Campo.focus());
    ASSERT_TRUE(f.Sep_Campo.edit(QString::fromLatin1(k.codice)));
    ASSERT_TRUE(f.Data_Stampa.focus());
    host().answerSaveFile(prova.cartella() + QStringLiteral("/controllo.txt"));
    host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
    ASSERT_TRUE(f.CmdOk.click());
    for (const QString& nome : kFile)
      EXPECT_EQ(leggi(nome), oro(nome).replace('|', k.byte)) << k.codice << " " << nome.toStdString();
    host().closeForm(f);
  }
}

// The export writes its staff records with its own list of personal-data fields; the window keeps
// the fields the person ticked, and back out of the export it prints them as before.
TEST_F(Esportazione, DopoLExportLaStampaTieneICampiScelti) {
  QString selezione = QStringLiteral("0000000000000000110");
  prints::staff::Estensioni_QVDISTDI e = estensioni(kSupplenti);
  e.MediaSof = [&selezione](QVDISTDI& f) { f.Arrays.Selezioni_Stampa[4] = selezione; };
  QVDISTDI& f = apri(e);
  for (const int i : f.Da_Anagrafico.indexes()) f.Da_Anagrafico(i).tick(false);
  ASSERT_TRUE(f.Da_Anagrafico(4).tick());
  ASSERT_TRUE(f.Da_Anagrafico(3).tick());
  const QStringList prima = stampaVideo(f);
  ASSERT_FALSE(prima.isEmpty());

  selezione = kSupplenti;
  esporta(f);
  ASSERT_EQ(righe(leggi(kFile[0])).size(), righe(oro(kFile[0])).size());
  EXPECT_EQ(f.Arrays.Campi_In_Stampa[0].toStdString(), "0403");

  selezione = QStringLiteral("0000000000000000110");
  ASSERT_TRUE(f.Altre_Sel1.click());
  EXPECT_EQ(stampaVideo(f).join(QLatin1Char('\n')).toStdString(), prima.join(QLatin1Char('\n')).toStdString());
}

}  // namespace prova_export
