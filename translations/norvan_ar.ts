<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>FormatFileSize</name>
    <message>
        <source>%1 Byte</source>
        <comment>a size below a kilobyte</comment>
        <translation>%1 بايت</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <comment>the window that tells of the program</comment>
        <translation>حول</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>الصفحة الرئيسية</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>الترخيص</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Copyright © %1 %2</source>
        <comment>years, then the maker</comment>
        <translation>حقوق النشر © %1 %2</translation>
    </message>
    <message>
        <source>%1
%2

You may use %1 free of charge.

You may pass the unmodified installer of %1 on to others free of charge, whole and together with these terms. Selling it, bundling it with other software or passing on a modified copy needs the written consent of %3.

You are responsible for what you download with %1 and for respecting the terms of the sites you download from and the rights of the authors of what you download.

%1 is provided &quot;as is&quot;, without warranty of any kind, express or implied, including but not limited to the warranties of merchantability, fitness for a particular purpose and non-infringement. In no event shall %3 be liable for any claim, damages or other liability arising from the program or its use.</source>
        <translation>%1
%2

يمكنك استخدام %1 مجانًا.

يمكنك نقل برنامج تثبيت %1 غير المعدَّل إلى الآخرين مجانًا، كاملًا ومرفقًا بهذه الشروط. أما بيعه أو تجميعه مع برامج أخرى أو نقل نسخة معدَّلة منه فيتطلب موافقة خطية من %3.

أنت مسؤول عمّا تنزّله باستخدام %1 وعن احترام شروط المواقع التي تنزّل منها وحقوق مؤلفي ما تنزّله.

يُقدَّم %1 &quot;كما هو&quot;، دون أي ضمان من أي نوع، صريحًا كان أو ضمنيًا، بما في ذلك على سبيل المثال لا الحصر ضمانات القابلية للتسويق والملاءمة لغرض معين وعدم الانتهاك. ولا يتحمل %3 بأي حال من الأحوال المسؤولية عن أي مطالبة أو أضرار أو أي مسؤولية أخرى تنشأ عن البرنامج أو عن استخدامه.</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unknown error.</source>
        <translation>خطأ غير معروف.</translation>
    </message>
</context>
<context>
    <name>TBatchAddForm</name>
    <message>
        <source>Add Video Links in Batch</source>
        <translation>إضافة روابط فيديو دفعةً واحدة</translation>
    </message>
    <message>
        <source>Please enter links below, one link per line.</source>
        <translation>يُرجى إدخال الروابط أدناه، رابط واحد في كل سطر.</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>الروابط</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>add the links typed</comment>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Please add links first.</source>
        <translation>يُرجى إضافة روابط أولًا.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
</context>
<context>
    <name>TClipboardWatch</name>
    <message>
        <source>The clipboard holds more than %1 MB of text; it was not read for links.</source>
        <translation>تحتوي الحافظة على نص يزيد على %1 ميغابايت؛ لذا لم يُبحث فيه عن روابط.</translation>
    </message>
    <message numerus="yes">
        <source>The clipboard holds more than %n links; they were not added.</source>
        <translation>
            <numerusform>تحتوي الحافظة على أكثر من %n رابط؛ لذا لم تُضَف.</numerusform>
            <numerusform>تحتوي الحافظة على أكثر من %n رابط؛ لذا لم تُضَف.</numerusform>
            <numerusform>تحتوي الحافظة على أكثر من %n رابطين؛ لذا لم تُضَف.</numerusform>
            <numerusform>تحتوي الحافظة على أكثر من %n روابط؛ لذا لم تُضَف.</numerusform>
            <numerusform>تحتوي الحافظة على أكثر من %n رابطًا؛ لذا لم تُضَف.</numerusform>
            <numerusform>تحتوي الحافظة على أكثر من %n رابط؛ لذا لم تُضَف.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TCommandExplanation</name>
    <message>
        <source>Defaults and settings</source>
        <translation>القيم الافتراضية والإعدادات</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>الإعداد المسبق</translation>
    </message>
    <message>
        <source>Preset &quot;%1&quot;</source>
        <translation>الإعداد المسبق &quot;%1&quot;</translation>
    </message>
    <message>
        <source>This row</source>
        <translation>هذا الصف</translation>
    </message>
    <message>
        <source>Extra options (Settings → Downloads)</source>
        <translation>خيارات إضافية (الإعدادات ← التنزيلات)</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>الصيغة</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>الترجمات</translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation>التحويل</translation>
    </message>
    <message>
        <source>Part of the video</source>
        <translation>جزء من الفيديو</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>الوسوم</translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>الفصول</translation>
    </message>
    <message>
        <source>Cover picture</source>
        <translation>صورة الغلاف</translation>
    </message>
    <message>
        <source>SponsorBlock</source>
        <translation>SponsorBlock</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>مجلد الإخراج</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>حد السرعة</translation>
    </message>
    <message>
        <source>Go on after errors</source>
        <translation>المتابعة رغم الأخطاء</translation>
    </message>
    <message>
        <source>Engine options</source>
        <translation>خيارات المحرك</translation>
    </message>
    <message>
        <source>%1 · %2: %3</source>
        <translation>%1 · %2: %3</translation>
    </message>
    <message>
        <source>Set twice: %1 of %2 (&quot;%3&quot;) is left out; %4 sets it (&quot;%5&quot;).</source>
        <translation>ضُبط مرتين: أُسقط %1 من %2 (&quot;%3&quot;)؛ إذ يضبطه %4 (&quot;%5&quot;).</translation>
    </message>
    <message>
        <source>Set twice: %1 by %2 (&quot;%3&quot;) and by %4 (&quot;%5&quot;); the engine follows the latter.</source>
        <translation>ضُبط مرتين: %1 من قِبل %2 (&quot;%3&quot;) ومن قِبل %4 (&quot;%5&quot;)؛ ويتّبع المحرك الأخير.</translation>
    </message>
</context>
<context>
    <name>TCommandLineGenerator</name>
    <message>
        <source>off</source>
        <translation>معطَّل</translation>
    </message>
    <message>
        <source>none</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>none: youtube-dl cannot add them</source>
        <translation>لا شيء: لا يستطيع youtube-dl إضافتها</translation>
    </message>
    <message>
        <source>none: youtube-dl cannot ask it</source>
        <translation>لا شيء: لا يستطيع youtube-dl الاستعلام منها</translation>
    </message>
</context>
<context>
    <name>TCommandViewForm</name>
    <message>
        <source>Command</source>
        <translation>الأمر</translation>
    </message>
</context>
<context>
    <name>TDesktopNotifications</name>
    <message>
        <source>Show</source>
        <comment>the action of a notification: show the row</comment>
        <translation>عرض</translation>
    </message>
</context>
<context>
    <name>TDownloadNotifier</name>
    <message>
        <source>Batch finished: %1 done, %2 failed</source>
        <translation>انتهت الدفعة: اكتمل %1، وفشل %2</translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>تم تخطي %n مقطع فيديو</numerusform>
            <numerusform>تم تخطي %n مقطع فيديو</numerusform>
            <numerusform>تم تخطي %n مقطعَي فيديو</numerusform>
            <numerusform>تم تخطي %n مقاطع فيديو</numerusform>
            <numerusform>تم تخطي %n مقطع فيديو</numerusform>
            <numerusform>تم تخطي %n مقطع فيديو</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloaded: %1</source>
        <translation>تم التنزيل: %1</translation>
    </message>
    <message>
        <source>Download failed: %1 — %2</source>
        <translation>فشل التنزيل: %1 — %2</translation>
    </message>
</context>
<context>
    <name>TEncodingSelectionForm</name>
    <message>
        <source>Encoding Format Selection</source>
        <translation>اختيار صيغة التحويل</translation>
    </message>
    <message>
        <source>Convert to:</source>
        <translation>التحويل إلى:</translation>
    </message>
</context>
<context>
    <name>TEncodingTemplate</name>
    <message>
        <source>Do not convert</source>
        <translation>بدون تحويل</translation>
    </message>
</context>
<context>
    <name>TEngineHealth</name>
    <message>
        <source>Python</source>
        <translation>Python</translation>
    </message>
    <message>
        <source>%1: older than the engine&apos;s current releases run on</source>
        <translation>%1: أقدم مما تدعمه الإصدارات الحالية للمحرك</translation>
    </message>
    <message>
        <source>Download engine</source>
        <translation>محرك التنزيل</translation>
    </message>
    <message>
        <source>%1 at %2 did not say what it is: %3</source>
        <translation>لم يذكر %1 في %2 ما هو: %3</translation>
    </message>
    <message>
        <source>released on %1, more than half a year ago: the sites have changed since</source>
        <translation>صدر في %1، قبل أكثر من نصف عام: تغيّرت المواقع منذ ذلك الحين</translation>
    </message>
    <message>
        <source>released on %1, more than two months ago: an update may help</source>
        <translation>صدر في %1، قبل أكثر من شهرين: قد يفيد التحديث</translation>
    </message>
    <message>
        <source>JavaScript runtime</source>
        <translation>بيئة تشغيل JavaScript</translation>
    </message>
    <message>
        <source>this engine release names none: update it</source>
        <translation>لا يذكر هذا الإصدار من المحرك أيًّا منها: حدّثه</translation>
    </message>
    <message>
        <source>none found: some sites&apos; formats go missing without one</source>
        <translation>لم يُعثر على أي منها: بدونها تُفقد صيغ بعض المواقع</translation>
    </message>
    <message>
        <source>%1: too old for the engine</source>
        <translation>%1: أقدم من أن يعمل مع المحرك</translation>
    </message>
    <message>
        <source>Challenge solver</source>
        <translation>حلّ التحديات</translation>
    </message>
    <message>
        <source>not installed with this engine</source>
        <translation>غير مثبّت مع هذا المحرك</translation>
    </message>
    <message>
        <source>Impersonation</source>
        <translation>انتحال المتصفح</translation>
    </message>
    <message>
        <source>available</source>
        <translation>متاح</translation>
    </message>
    <message>
        <source>unavailable: sites that check the browser may refuse the engine</source>
        <translation>غير متاح: قد ترفض المواقع التي تتحقق من المتصفح المحرك</translation>
    </message>
    <message>
        <source>Proof-of-origin tokens</source>
        <translation>رموز إثبات المصدر</translation>
    </message>
    <message>
        <source>no provider (few sites ask for one)</source>
        <translation>لا يوجد مزوّد (قليل من المواقع يطلبه)</translation>
    </message>
    <message>
        <source>not found: video and audio that come apart cannot be joined</source>
        <translation>غير موجود: لا يمكن دمج الفيديو والصوت اللذين يصلان منفصلين</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>مجلد الإخراج</translation>
    </message>
    <message>
        <source>%1 cannot be written: choose another under Settings</source>
        <translation>لا يمكن الكتابة في %1: اختر مجلدًا آخر في الإعدادات</translation>
    </message>
    <message>
        <source>%1, %2 free</source>
        <translation>%1، %2 متاحة</translation>
    </message>
    <message>
        <source>Cookies</source>
        <translation>ملفات تعريف الارتباط</translation>
    </message>
    <message>
        <source>from the browser %1</source>
        <translation>من المتصفح %1</translation>
    </message>
    <message>
        <source>none chosen (sites that want you signed in will refuse)</source>
        <translation>لم يُختر شيء (سترفض المواقع التي تطلب تسجيل الدخول)</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>تعذّرت قراءة %1</translation>
    </message>
    <message>
        <source>%1: %2 cookies, %3 of them expired</source>
        <translation>%1: %2 من ملفات تعريف الارتباط، انتهت صلاحية %3 منها</translation>
    </message>
    <message>
        <source>Test with this link</source>
        <translation>اختبار بهذا الرابط</translation>
    </message>
    <message>
        <source>the engine reads it: &quot;%1&quot;, %2 formats; a download would start</source>
        <translation>المحرك يقرؤه: «%1»، %2 من الصيغ؛ سيبدأ التنزيل</translation>
    </message>
    <message>
        <source>Runtimes found</source>
        <translation>بيئات التشغيل الموجودة</translation>
    </message>
    <message>
        <source>handed to the engine: %1; on this computer: %2</source>
        <translation>المسلَّمة إلى المحرك: %1؛ على هذا الحاسوب: %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>الوكيل</translation>
    </message>
    <message>
        <source>%1 answers</source>
        <translation>%1 يستجيب</translation>
    </message>
    <message>
        <source>%1 cannot be reached: %2</source>
        <translation>تعذّر الوصول إلى %1: %2</translation>
    </message>
    <message>
        <source>%1 for %2, %3 of them expired</source>
        <translation>%1 لـ %2، منها %3 منتهية الصلاحية</translation>
    </message>
</context>
<context>
    <name>TEngineHealthForm</name>
    <message>
        <source>Good</source>
        <translation>جيد</translation>
    </message>
    <message>
        <source>Worth a look</source>
        <translation>يستحق النظر</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>مشكلة</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Switch to nightly</source>
        <translation>التبديل إلى الإصدار الليلي</translation>
    </message>
    <message>
        <source>Install deno</source>
        <translation>تثبيت deno</translation>
    </message>
    <message>
        <source>Cookies…</source>
        <translation>ملفات تعريف الارتباط…</translation>
    </message>
    <message>
        <source>Engine health</source>
        <translation>حالة المحرك</translation>
    </message>
    <message>
        <source>Copy report</source>
        <translation>نسخ التقرير</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>جارٍ الاختبار...</translation>
    </message>
    <message>
        <source>Test with this &amp;link:</source>
        <translation>اختبار بهذا ال&amp;رابط:</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>اختبار</translation>
    </message>
</context>
<context>
    <name>TEngineInUse</name>
    <message>
        <source>Question</source>
        <translation>سؤال</translation>
    </message>
    <message>
        <source>%1 needs a JavaScript runtime for some sites. Install deno now?</source>
        <translation>يحتاج %1 إلى بيئة تشغيل JavaScript لبعض المواقع. هل تريد تثبيت deno الآن؟</translation>
    </message>
</context>
<context>
    <name>TFeedbackForm</name>
    <message>
        <source>Sending...</source>
        <translation>جارٍ الإرسال...</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>الملاحظات</translation>
    </message>
    <message>
        <source>Your email:</source>
        <translation>بريدك الإلكتروني:</translation>
    </message>
    <message>
        <source>Your message:</source>
        <translation>رسالتك:</translation>
    </message>
    <message>
        <source>Send the logs</source>
        <translation>إرسال السجلات</translation>
    </message>
    <message>
        <source>Logs sent with your message</source>
        <translation>السجلات المرسلة مع رسالتك</translation>
    </message>
    <message>
        <source>These files hold the links and titles of your videos and the names of your folders.</source>
        <translation>تحتوي هذه الملفات على روابط مقاطع الفيديو الخاصة بك وعناوينها وأسماء مجلداتك.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>The logs could not be packed.</source>
        <translation>تعذّر ضغط السجلات.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a packed file&apos;s name and its size</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>No log files.</source>
        <translation>لا توجد ملفات سجلات.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>يُرجى إدخال عنوان بريدك الإلكتروني.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>يُرجى إدخال عنوان بريد إلكتروني صالح.</translation>
    </message>
    <message>
        <source>Please enter your message.</source>
        <translation>يُرجى إدخال رسالتك.</translation>
    </message>
    <message>
        <source>Thank you for your feedback!</source>
        <translation>شكرًا لك على ملاحظاتك!</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>تم بنجاح</translation>
    </message>
    <message>
        <source>There was a problem while sending your feedback. Please try again later.</source>
        <translation>حدثت مشكلة أثناء إرسال ملاحظاتك. يُرجى المحاولة مرة أخرى لاحقًا.</translation>
    </message>
</context>
<context>
    <name>TFileMoves</name>
    <message>
        <source>Finishing downloads...</source>
        <translation>جارٍ إتمام التنزيلات...</translation>
    </message>
</context>
<context>
    <name>TFormatRule</name>
    <message>
        <source>Best audio</source>
        <translation>أفضل صوت</translation>
    </message>
    <message>
        <source>Best audio %1</source>
        <translation>أفضل صوت %1</translation>
    </message>
    <message>
        <source>Best video up to %1p</source>
        <translation>أفضل فيديو حتى %1p</translation>
    </message>
    <message>
        <source>Best video up to %1p %2</source>
        <translation>أفضل فيديو حتى %1p %2</translation>
    </message>
    <message>
        <source>Best video</source>
        <translation>أفضل فيديو</translation>
    </message>
    <message>
        <source>Best video %1</source>
        <translation>أفضل فيديو %1</translation>
    </message>
</context>
<context>
    <name>TFormatSelectionForm</name>
    <message>
        <source>Format Selection</source>
        <translation>اختيار الصيغة</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>الصيغة:</translation>
    </message>
</context>
<context>
    <name>TKeptList</name>
    <message>
        <source>The subscriptions kept in the same file could not be taken over: %1 They are still in &quot;%2&quot;.</source>
        <translation>تعذّر نقل الاشتراكات المحفوظة في الملف نفسه: %1 وما زالت موجودة في &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>TKeptRows</name>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
</context>
<context>
    <name>TLanguageNames</name>
    <message>
        <source>LANGUAGE_CODE</source>
        <comment>The code of the language of this translation as QLocale names it (de, fr, pt_BR): language names are shown and sorted in it</comment>
        <translation>ar</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>بدون ترجمة</translation>
    </message>
</context>
<context>
    <name>TLogForm</name>
    <message>
        <source>Logs</source>
        <translation>السجلات</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>save the logs to a file</comment>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>empty the list of logs</comment>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Save Logs</source>
        <translation>حفظ السجلات</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <comment>keep the pattern in brackets</comment>
        <translation>ملفات CSV (*.csv)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Clear all logs?</source>
        <translation>هل تريد مسح كل السجلات؟</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
</context>
<context>
    <name>TLogListModel</name>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>الرسالة</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message numerus="yes">
        <source>%n of these videos were downloaded before. Leave them out?</source>
        <translation>
            <numerusform>سبق تنزيل %n من مقاطع الفيديو هذه. هل تريد استبعادها؟</numerusform>
            <numerusform>سبق تنزيل %n من مقاطع الفيديو هذه. هل تريد استبعاده؟</numerusform>
            <numerusform>سبق تنزيل %n من مقاطع الفيديو هذه. هل تريد استبعادهما؟</numerusform>
            <numerusform>سبق تنزيل %n من مقاطع الفيديو هذه. هل تريد استبعادها؟</numerusform>
            <numerusform>سبق تنزيل %n من مقاطع الفيديو هذه. هل تريد استبعادها؟</numerusform>
            <numerusform>سبق تنزيل %n من مقاطع الفيديو هذه. هل تريد استبعادها؟</numerusform>
        </translation>
    </message>
    <message>
        <source>Question</source>
        <translation>سؤال</translation>
    </message>
    <message>
        <source>Adding video from clipboard...</source>
        <translation>جارٍ إضافة الفيديو من الحافظة...</translation>
    </message>
    <message>
        <source>Adding videos from clipboard...</source>
        <translation>جارٍ إضافة مقاطع الفيديو من الحافظة...</translation>
    </message>
    <message>
        <source>Added the link copied to the clipboard.</source>
        <translation>أُضيف الرابط المنسوخ في الحافظة.</translation>
    </message>
    <message>
        <source>The link copied to the clipboard was not added.</source>
        <translation>لم يُضَف الرابط المنسوخ في الحافظة.</translation>
    </message>
    <message numerus="yes">
        <source>Added %1 of %n links copied to the clipboard.</source>
        <translation>
            <numerusform>أُضيف %1 من أصل %n رابط منسوخ في الحافظة.</numerusform>
            <numerusform>أُضيف %1 من أصل %n رابط منسوخ في الحافظة.</numerusform>
            <numerusform>أُضيف %1 من أصل %n رابطين منسوخين في الحافظة.</numerusform>
            <numerusform>أُضيف %1 من أصل %n روابط منسوخة في الحافظة.</numerusform>
            <numerusform>أُضيف %1 من أصل %n رابطًا منسوخًا في الحافظة.</numerusform>
            <numerusform>أُضيف %1 من أصل %n رابط منسوخ في الحافظة.</numerusform>
        </translation>
    </message>
    <message>
        <source> The log tells why.</source>
        <translation> يوضح السجل السبب.</translation>
    </message>
    <message numerus="yes">
        <source>Restoring %n videos…</source>
        <translation>
            <numerusform>جارٍ استعادة %n مقطع فيديو…</numerusform>
            <numerusform>جارٍ استعادة %n مقطع فيديو…</numerusform>
            <numerusform>جارٍ استعادة %n مقطعَي فيديو…</numerusform>
            <numerusform>جارٍ استعادة %n مقاطع فيديو…</numerusform>
            <numerusform>جارٍ استعادة %n مقطع فيديو…</numerusform>
            <numerusform>جارٍ استعادة %n مقطع فيديو…</numerusform>
        </translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>يُرجى الانتظار...</translation>
    </message>
    <message>
        <source>Norvan Video Downloader Export Files (*.nvf)</source>
        <translation>ملفات تصدير Norvan Video Downloader (*.nvf)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>جارٍ التصدير</translation>
    </message>
    <message>
        <source>Exported your video info to file. You can import it later.</source>
        <translation>تم تصدير معلومات مقاطع الفيديو إلى ملف. يمكنك استيرادها لاحقًا.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>تم بنجاح</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>جارٍ الاستيراد</translation>
    </message>
    <message>
        <source>Importing %1 of %2</source>
        <translation>جارٍ استيراد %1 من %2</translation>
    </message>
    <message>
        <source>Export to text</source>
        <translation>تصدير إلى ملف نصي</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>ملفات نصية (*.txt)</translation>
    </message>
    <message>
        <source>Exporting links...</source>
        <translation>جارٍ تصدير الروابط...</translation>
    </message>
    <message>
        <source>Import from text</source>
        <translation>استيراد من ملف نصي</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>ملفات نصية (*.txt)</translation>
    </message>
    <message>
        <source>Please add link some links first.</source>
        <translation>يُرجى إضافة بعض الروابط أولًا.</translation>
    </message>
    <message>
        <source>Unable to start batch download. Perhaps all items are already active.</source>
        <translation>تعذّر بدء التنزيل الدفعي. ربما كانت جميع العناصر نشطة بالفعل.</translation>
    </message>
    <message>
        <source>Stop batch downloads?</source>
        <translation>هل تريد إيقاف التنزيلات الدفعية؟</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>the title of the question whether to stop the batch</comment>
        <translation>إيقاف</translation>
    </message>
    <message numerus="yes">
        <source>%n active download(s), Speed: %1/s</source>
        <translation>
            <numerusform>%n تنزيل نشط، السرعة: %1/ث</numerusform>
            <numerusform>%n تنزيل نشط، السرعة: %1/ث</numerusform>
            <numerusform>%n تنزيلان نشطان، السرعة: %1/ث</numerusform>
            <numerusform>%n تنزيلات نشطة، السرعة: %1/ث</numerusform>
            <numerusform>%n تنزيلًا نشطًا، السرعة: %1/ث</numerusform>
            <numerusform>%n تنزيل نشط، السرعة: %1/ث</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear the list and remove all videos?</source>
        <translation>هل تريد مسح القائمة وإزالة جميع مقاطع الفيديو؟</translation>
    </message>
    <message>
        <source>Enter playlist / user link</source>
        <translation>أدخل رابط قائمة التشغيل / المستخدم</translation>
    </message>
    <message>
        <source>Adding playlist / user...</source>
        <translation>جارٍ إضافة قائمة التشغيل / المستخدم...</translation>
    </message>
    <message>
        <source>Extracting playlist info</source>
        <translation>جارٍ استخراج معلومات قائمة التشغيل</translation>
    </message>
    <message numerus="yes">
        <source>Found %n videos</source>
        <translation>
            <numerusform>تم العثور على %n مقطع فيديو</numerusform>
            <numerusform>تم العثور على %n مقطع فيديو</numerusform>
            <numerusform>تم العثور على %n مقطعَي فيديو</numerusform>
            <numerusform>تم العثور على %n مقاطع فيديو</numerusform>
            <numerusform>تم العثور على %n مقطع فيديو</numerusform>
            <numerusform>تم العثور على %n مقطع فيديو</numerusform>
        </translation>
    </message>
    <message>
        <source>Program found some links. Would you like to add them?</source>
        <translation>عثر البرنامج على بعض الروابط. هل تريد إضافتها؟</translation>
    </message>
    <message>
        <source>Add Links</source>
        <translation>إضافة روابط</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this?</source>
        <translation>هل أنت متأكد من أنك تريد حذف هذا؟</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete these %n videos?</source>
        <translation>
            <numerusform>هل أنت متأكد من أنك تريد حذف %n مقطع فيديو؟</numerusform>
            <numerusform>هل أنت متأكد من أنك تريد حذف %n مقطع فيديو؟</numerusform>
            <numerusform>هل أنت متأكد من أنك تريد حذف %n مقطعَي فيديو؟</numerusform>
            <numerusform>هل أنت متأكد من أنك تريد حذف %n مقاطع فيديو؟</numerusform>
            <numerusform>هل أنت متأكد من أنك تريد حذف %n مقطع فيديو؟</numerusform>
            <numerusform>هل أنت متأكد من أنك تريد حذف %n مقطع فيديو؟</numerusform>
        </translation>
    </message>
    <message>
        <source>Adding videos in batch...</source>
        <translation>جارٍ إضافة مقاطع الفيديو دفعةً واحدة...</translation>
    </message>
    <message>
        <source>Enter link here:</source>
        <translation>أدخل الرابط هنا:</translation>
    </message>
    <message>
        <source>Enter video link</source>
        <translation>أدخل رابط الفيديو</translation>
    </message>
    <message>
        <source>Adding video...</source>
        <translation>جارٍ إضافة الفيديو...</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>Paste Link</source>
        <translation>لصق الرابط</translation>
    </message>
    <message>
        <source>Paste Playlist</source>
        <translation>لصق قائمة التشغيل</translation>
    </message>
    <message>
        <source>Add Single Link</source>
        <translation>إضافة رابط واحد</translation>
    </message>
    <message>
        <source>Add Playlist / User</source>
        <translation>إضافة قائمة تشغيل / مستخدم</translation>
    </message>
    <message>
        <source>Add Links in Batch</source>
        <translation>إضافة روابط دفعةً واحدة</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>مسح القائمة</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>السجلات</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>مجلد الإخراج</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>تبرّع</translation>
    </message>
    <message>
        <source>Update download engine</source>
        <translation>تحديث محرك التنزيل</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>إرسال ملاحظات</translation>
    </message>
    <message>
        <source>Change log</source>
        <translation>سجل التغييرات</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>As Single Video</source>
        <translation>كفيديو منفرد</translation>
    </message>
    <message>
        <source>As Playlist</source>
        <translation>كقائمة تشغيل</translation>
    </message>
    <message>
        <source>Add Link</source>
        <translation>إضافة رابط</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>مجلد التنزيل</translation>
    </message>
    <message>
        <source>Download All</source>
        <translation>تنزيل الكل</translation>
    </message>
    <message>
        <source>Stop All</source>
        <translation>إيقاف الكل</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>الروابط</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>0 active downloads, Speed: N/A</source>
        <translation>0 تنزيل نشط، السرعة: غير متاحة</translation>
    </message>
    <message>
        <source>Add playlist</source>
        <translation>إضافة قائمة تشغيل</translation>
    </message>
    <message numerus="yes">
        <source>Download these %n videos with:</source>
        <translation>
            <numerusform>تنزيل %n مقطع فيديو باستخدام:</numerusform>
            <numerusform>تنزيل %n مقطع فيديو باستخدام:</numerusform>
            <numerusform>تنزيل %n مقطعَي فيديو باستخدام:</numerusform>
            <numerusform>تنزيل %n مقاطع فيديو باستخدام:</numerusform>
            <numerusform>تنزيل %n مقطع فيديو باستخدام:</numerusform>
            <numerusform>تنزيل %n مقطع فيديو باستخدام:</numerusform>
        </translation>
    </message>
    <message>
        <source>Subscribe...</source>
        <translation>اشتراك...</translation>
    </message>
    <message>
        <source>Subscriptions...</source>
        <translation>الاشتراكات...</translation>
    </message>
    <message>
        <source>Looking at the download engine...</source>
        <translation>جارٍ فحص محرك التنزيل...</translation>
    </message>
    <message>
        <source>Engine health</source>
        <translation>حالة المحرك</translation>
    </message>
</context>
<context>
    <name>TPresetCheck</name>
    <message>
        <source>its id is not one the program gives.</source>
        <translation>معرّفه ليس من المعرّفات التي يمنحها البرنامج.</translation>
    </message>
    <message>
        <source>its format is neither video nor audio.</source>
        <translation>صيغته ليست فيديو ولا صوتًا.</translation>
    </message>
    <message>
        <source>its highest picture is no height.</source>
        <translation>أعلى دقة له ليست ارتفاعًا صالحًا.</translation>
    </message>
    <message>
        <source>its container is not one the program knows.</source>
        <translation>حاويته ليست من الحاويات التي يعرفها البرنامج.</translation>
    </message>
    <message numerus="yes">
        <source>it names more than %n subtitle languages.</source>
        <translation>
            <numerusform>يذكر أكثر من %n لغة ترجمة.</numerusform>
            <numerusform>يذكر أكثر من %n لغة ترجمة.</numerusform>
            <numerusform>يذكر أكثر من %n لغتَي ترجمة.</numerusform>
            <numerusform>يذكر أكثر من %n لغات ترجمة.</numerusform>
            <numerusform>يذكر أكثر من %n لغةَ ترجمة.</numerusform>
            <numerusform>يذكر أكثر من %n لغة ترجمة.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no subtitle language.</source>
        <translation>&quot;%1&quot; ليست لغة ترجمة.</translation>
    </message>
    <message>
        <source>its part of the video does not begin before it ends.</source>
        <translation>جزء الفيديو فيه لا يبدأ قبل نهايته.</translation>
    </message>
    <message>
        <source>it names SponsorBlock categories the service does not know.</source>
        <translation>يذكر فئات SponsorBlock لا تعرفها الخدمة.</translation>
    </message>
    <message>
        <source>its output folder is not a whole path.</source>
        <translation>مجلد الإخراج فيه ليس مسارًا كاملًا.</translation>
    </message>
    <message numerus="yes">
        <source>its extra engine options are longer than %n characters.</source>
        <translation>
            <numerusform>خيارات المحرك الإضافية فيه أطول من %n حرف.</numerusform>
            <numerusform>خيارات المحرك الإضافية فيه أطول من %n حرف.</numerusform>
            <numerusform>خيارات المحرك الإضافية فيه أطول من %n حرفين.</numerusform>
            <numerusform>خيارات المحرك الإضافية فيه أطول من %n أحرف.</numerusform>
            <numerusform>خيارات المحرك الإضافية فيه أطول من %n حرفًا.</numerusform>
            <numerusform>خيارات المحرك الإضافية فيه أطول من %n حرف.</numerusform>
        </translation>
    </message>
    <message>
        <source>A preset cannot be used: %1</source>
        <translation>لا يمكن استخدام إعداد مسبق: %1</translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; cannot be used: %2</source>
        <translation>لا يمكن استخدام الإعداد المسبق &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>its output folder is not a whole path without &quot;..&quot;</source>
        <translation>مجلد الإخراج فيه ليس مسارًا كاملًا خاليًا من &quot;..&quot;</translation>
    </message>
    <message>
        <source>its output folder lies on the network</source>
        <translation>مجلد الإخراج فيه موجود على الشبكة</translation>
    </message>
    <message>
        <source>its output folder is a folder of the system or a hidden one</source>
        <translation>مجلد الإخراج فيه مجلد للنظام أو مجلد مخفي</translation>
    </message>
    <message>
        <source>its output folder is not one you can write to</source>
        <translation>لا يمكنك الكتابة في مجلد الإخراج فيه</translation>
    </message>
</context>
<context>
    <name>TPresetList</name>
    <message>
        <source>Video (best)</source>
        <translation>فيديو (الأفضل)</translation>
    </message>
    <message>
        <source>Audio only</source>
        <translation>صوت فقط</translation>
    </message>
    <message>
        <source>Video 720p with subtitles</source>
        <translation>فيديو 720p مع الترجمة</translation>
    </message>
    <message>
        <source>A preset needs a name.</source>
        <translation>يحتاج الإعداد المسبق إلى اسم.</translation>
    </message>
    <message numerus="yes">
        <source>The name of a preset is at most %n characters long.</source>
        <translation>
            <numerusform>لا يزيد طول اسم الإعداد المسبق على %n حرف.</numerusform>
            <numerusform>لا يزيد طول اسم الإعداد المسبق على %n حرف.</numerusform>
            <numerusform>لا يزيد طول اسم الإعداد المسبق على %n حرفين.</numerusform>
            <numerusform>لا يزيد طول اسم الإعداد المسبق على %n أحرف.</numerusform>
            <numerusform>لا يزيد طول اسم الإعداد المسبق على %n حرفًا.</numerusform>
            <numerusform>لا يزيد طول اسم الإعداد المسبق على %n حرف.</numerusform>
        </translation>
    </message>
    <message>
        <source>The name of a preset holds no control characters.</source>
        <translation>لا يحتوي اسم الإعداد المسبق على أحرف تحكم.</translation>
    </message>
    <message>
        <source>A preset named &quot;%1&quot; exists already.</source>
        <translation>يوجد بالفعل إعداد مسبق باسم &quot;%1&quot;.</translation>
    </message>
    <message numerus="yes">
        <source>There can be at most %n presets.</source>
        <translation>
            <numerusform>لا يمكن أن يتجاوز عدد الإعدادات المسبقة %n.</numerusform>
            <numerusform>لا يمكن أن يتجاوز عدد الإعدادات المسبقة %n.</numerusform>
            <numerusform>لا يمكن أن يتجاوز عدد الإعدادات المسبقة %n.</numerusform>
            <numerusform>لا يمكن أن يتجاوز عدد الإعدادات المسبقة %n.</numerusform>
            <numerusform>لا يمكن أن يتجاوز عدد الإعدادات المسبقة %n.</numerusform>
            <numerusform>لا يمكن أن يتجاوز عدد الإعدادات المسبقة %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>The preset is gone.</source>
        <translation>لم يعد الإعداد المسبق موجودًا.</translation>
    </message>
    <message>
        <source>%1 (copy)</source>
        <translation>%1 (نسخة)</translation>
    </message>
    <message>
        <source>%1 (copy %2)</source>
        <translation>%1 (نسخة %2)</translation>
    </message>
    <message>
        <source>The last preset cannot be deleted.</source>
        <translation>لا يمكن حذف آخر إعداد مسبق.</translation>
    </message>
</context>
<context>
    <name>TPresetSelectionForm</name>
    <message>
        <source>Preset Selection</source>
        <translation>اختيار الإعداد المسبق</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>الإعداد المسبق:</translation>
    </message>
</context>
<context>
    <name>TPresetStore</name>
    <message>
        <source>It holds no preset.</source>
        <translation>لا يحتوي على أي إعداد مسبق.</translation>
    </message>
    <message>
        <source>The presets (&quot;%1&quot;) could not be read: %2 The file was left as it is; until the next start the built-in presets serve and changes are not kept.</source>
        <translation>تعذّرت قراءة الإعدادات المسبقة (&quot;%1&quot;): %2 تُرك الملف كما هو؛ وحتى التشغيل التالي تُستخدم الإعدادات المسبقة المضمّنة ولا تُحفظ التغييرات.</translation>
    </message>
    <message>
        <source>The presets could not be read: %1 The file was set aside as &quot;%2&quot;. The built-in presets take its place.</source>
        <translation>تعذّرت قراءة الإعدادات المسبقة: %1 نُقل الملف جانبًا باسم &quot;%2&quot;. وتحلّ الإعدادات المسبقة المضمّنة محلّه.</translation>
    </message>
    <message>
        <source>The presets could not be read: %1 It could not be set aside as &quot;%2&quot;; until the next start the built-in presets serve and changes are not kept.</source>
        <translation>تعذّرت قراءة الإعدادات المسبقة: %1 وتعذّر نقل الملف جانبًا باسم &quot;%2&quot;؛ وحتى التشغيل التالي تُستخدم الإعدادات المسبقة المضمّنة ولا تُحفظ التغييرات.</translation>
    </message>
    <message>
        <source>The presets are not kept in this run: &quot;%1&quot; could not be read and is not written over.</source>
        <translation>لن تُحفظ الإعدادات المسبقة في هذا التشغيل: تعذّرت قراءة &quot;%1&quot; ولن يُكتب فوقه.</translation>
    </message>
    <message>
        <source>A preset must be the default.</source>
        <translation>يجب أن يكون أحد الإعدادات المسبقة هو الافتراضي.</translation>
    </message>
    <message>
        <source>The presets of &quot;%1&quot; cannot be imported: %2</source>
        <translation>لا يمكن استيراد الإعدادات المسبقة من &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Preset &quot;%1&quot;:</source>
        <translation>الإعداد المسبق &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>    Extra engine options: %1</source>
        <translation>    خيارات المحرك الإضافية: %1</translation>
    </message>
    <message>
        <source>    Output folder: %1</source>
        <translation>    مجلد الإخراج: %1</translation>
    </message>
    <message>
        <source>        Not taken: %1.</source>
        <translation>        لم يُعتمد: %1.</translation>
    </message>
</context>
<context>
    <name>TPresetsFile</name>
    <message>
        <source>It is larger than %1 KB.</source>
        <translation>حجمه أكبر من %1 كيلوبايت.</translation>
    </message>
    <message>
        <source>It holds more values, or values nested deeper, than a presets file does.</source>
        <translation>يحتوي على قيم أكثر، أو قيم متداخلة بعمق أكبر، مما يحتويه ملف إعدادات مسبقة.</translation>
    </message>
    <message>
        <source>It is not a presets file: the text is not JSON.</source>
        <translation>ليس ملف إعدادات مسبقة: النص ليس بصيغة JSON.</translation>
    </message>
    <message>
        <source>It is not a presets file.</source>
        <translation>ليس ملف إعدادات مسبقة.</translation>
    </message>
    <message>
        <source>It was written by a newer version of the program.</source>
        <translation>كُتب بواسطة إصدار أحدث من البرنامج.</translation>
    </message>
    <message numerus="yes">
        <source>It holds more than %n presets.</source>
        <translation>
            <numerusform>يحتوي على أكثر من %n إعداد مسبق.</numerusform>
            <numerusform>يحتوي على أكثر من %n إعداد مسبق.</numerusform>
            <numerusform>يحتوي على أكثر من %n إعدادين مسبقين.</numerusform>
            <numerusform>يحتوي على أكثر من %n إعدادات مسبقة.</numerusform>
            <numerusform>يحتوي على أكثر من %n إعدادًا مسبقًا.</numerusform>
            <numerusform>يحتوي على أكثر من %n إعداد مسبق.</numerusform>
        </translation>
    </message>
    <message>
        <source>Preset %1 is not one the program writes.</source>
        <translation>الإعداد المسبق %1 ليس مما يكتبه البرنامج.</translation>
    </message>
    <message>
        <source>Two presets have the id &quot;%1&quot;.</source>
        <translation>يوجد إعدادان مسبقان لهما المعرّف &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>TPresetsPage</name>
    <message>
        <source>Presets</source>
        <translation>الإعدادات المسبقة</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>تكرار</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Make default</source>
        <translation>تعيين كافتراضي</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>تصدير...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>استيراد...</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>الصيغة</translation>
    </message>
    <message>
        <source>First in the preferred order</source>
        <translation>الأول في الترتيب المفضّل</translation>
    </message>
    <message>
        <source>Best video</source>
        <translation>أفضل فيديو</translation>
    </message>
    <message>
        <source>Best audio</source>
        <translation>أفضل صوت</translation>
    </message>
    <message>
        <source>Up to (lines)</source>
        <translation>أقصى دقة (خطوط)</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>أي دقة</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>الحاوية</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>بدون ترجمة</translation>
    </message>
    <message>
        <source>Subtitle languages</source>
        <translation>لغات الترجمة</translation>
    </message>
    <message>
        <source>as in the settings, or e.g. en, de</source>
        <translation>كما في الإعدادات، أو مثلًا en, de</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>مجلد الإخراج</translation>
    </message>
    <message>
        <source>as in the settings</source>
        <translation>كما في الإعدادات</translation>
    </message>
    <message>
        <source>Extra engine options</source>
        <translation>خيارات المحرك الإضافية</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translation>حفظ الإعداد المسبق</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>الصيغة:</translation>
    </message>
    <message>
        <source>Up to (lines):</source>
        <translation>أقصى دقة (خطوط):</translation>
    </message>
    <message>
        <source>Container:</source>
        <translation>الحاوية:</translation>
    </message>
    <message>
        <source>Subtitles:</source>
        <translation>الترجمات:</translation>
    </message>
    <message>
        <source>Languages:</source>
        <translation>اللغات:</translation>
    </message>
    <message>
        <source>Output folder:</source>
        <translation>مجلد الإخراج:</translation>
    </message>
    <message>
        <source>Extra engine options:</source>
        <translation>خيارات المحرك الإضافية:</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (افتراضي)</translation>
    </message>
    <message>
        <source>The presets could not be saved: %1</source>
        <translation>تعذّر حفظ الإعدادات المسبقة: %1</translation>
    </message>
    <message>
        <source>New preset</source>
        <translation>إعداد مسبق جديد</translation>
    </message>
    <message>
        <source>Delete the preset &quot;%1&quot;? Rows that follow it keep their choices.</source>
        <translation>هل تريد حذف الإعداد المسبق &quot;%1&quot;؟ تحتفظ الصفوف التي تتبعه بخياراتها.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>Export presets</source>
        <translation>تصدير الإعدادات المسبقة</translation>
    </message>
    <message>
        <source>The presets could not be exported: %1</source>
        <translation>تعذّر تصدير الإعدادات المسبقة: %1</translation>
    </message>
    <message>
        <source>Import presets</source>
        <translation>استيراد الإعدادات المسبقة</translation>
    </message>
    <message>
        <source>The presets could not be imported: %1</source>
        <translation>تعذّر استيراد الإعدادات المسبقة: %1</translation>
    </message>
    <message>
        <source>The file holds no preset that is not here already.</source>
        <translation>لا يحتوي الملف على أي إعداد مسبق غير موجود هنا بالفعل.</translation>
    </message>
    <message>
        <source>Imported: %1</source>
        <translation>تم الاستيراد: %1</translation>
    </message>
    <message>
        <source>The file leaves out extra engine options that may carry secrets or are not passed on to the engine, of: %1</source>
        <translation>يستبعد الملف خيارات المحرك الإضافية التي قد تحمل أسرارًا أو التي لا تُمرَّر إلى المحرك، في: %1</translation>
    </message>
    <message>
        <source>Import the presets without these parts</source>
        <translation>استيراد الإعدادات المسبقة دون هذه الأجزاء</translation>
    </message>
    <message>
        <source>Import the presets with these parts</source>
        <translation>استيراد الإعدادات المسبقة مع هذه الأجزاء</translation>
    </message>
    <message>
        <source>These presets carry parts that act beyond their choices:

%1</source>
        <translation>تحمل هذه الإعدادات المسبقة أجزاءً تعمل خارج اختياراتها:

%1</translation>
    </message>
</context>
<context>
    <name>TProgressForm</name>
    <message>
        <source>Progress</source>
        <comment>the window of a long operation</comment>
        <translation>التقدّم</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Progress</source>
        <comment>the bar of a long operation</comment>
        <translation>التقدّم</translation>
    </message>
</context>
<context>
    <name>TQueueHeldBanner</name>
    <message>
        <source>Downloads are waiting. %1</source>
        <translation>التنزيلات في انتظار. %1</translation>
    </message>
    <message>
        <source>Use cookies from a browser…</source>
        <translation>استخدام ملفات تعريف الارتباط من متصفح…</translation>
    </message>
    <message>
        <source>Update the engine</source>
        <translation>تحديث المحرك</translation>
    </message>
    <message>
        <source>Try the nightly engine for now</source>
        <translation>تجربة المحرك الليلي مؤقتًا</translation>
    </message>
    <message>
        <source>Waiting until %1…</source>
        <translation>الانتظار حتى %1…</translation>
    </message>
    <message>
        <source>Wait and try again at %1</source>
        <translation>الانتظار والمحاولة مجددًا عند %1</translation>
    </message>
    <message>
        <source>Engine health…</source>
        <translation>حالة المحرك…</translation>
    </message>
</context>
<context>
    <name>TSelectionForm</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>TSession</name>
    <message>
        <source>Unable to access temp folder.</source>
        <translation>تعذّر الوصول إلى المجلد المؤقت.</translation>
    </message>
    <message>
        <source>Unable to access appdata folder.</source>
        <translation>تعذّر الوصول إلى مجلد بيانات التطبيق.</translation>
    </message>
    <message>
        <source>Unable to access appdata folder2.</source>
        <translation>تعذّر الوصول إلى مجلد بيانات التطبيق 2.</translation>
    </message>
    <message>
        <source>Fatal Error</source>
        <translation>خطأ فادح</translation>
    </message>
    <message>
        <source>These extra engine options (Settings → Downloads) are no longer passed on to the engine, and the downloads go on without them:

%1</source>
        <translation>لم تعد خيارات المحرك الإضافية هذه (الإعدادات ← التنزيلات) تُمرَّر إلى المحرك، وتستمر التنزيلات بدونها:

%1</translation>
    </message>
</context>
<context>
    <name>TSettingsForm</name>
    <message>
        <source>Your password is kept in the system credential store.</source>
        <translation>تُحفظ كلمة مرورك في مخزن بيانات الاعتماد في النظام.</translation>
    </message>
    <message>
        <source>Your password is kept in the settings file, which only your user account can read.</source>
        <translation>تُحفظ كلمة مرورك في ملف الإعدادات الذي لا يستطيع قراءته إلا حساب المستخدم الخاص بك.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Pages</source>
        <comment>the list of the settings&apos; pages</comment>
        <translation>الصفحات</translation>
    </message>
    <message>
        <source>none found</source>
        <comment>no JavaScript runtime</comment>
        <translation>لا يوجد</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>all settings to their defaults</comment>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>The cookies file &quot;%1&quot; does not exist. Choose an existing file or leave the field empty.</source>
        <translation>ملف ملفات تعريف الارتباط &quot;%1&quot; غير موجود. اختر ملفًا موجودًا أو اترك الحقل فارغًا.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Extra engine options: %1</source>
        <translation>خيارات المحرك الإضافية: %1</translation>
    </message>
    <message>
        <source>Reset all settings to defaults?</source>
        <translation>هل تريد إعادة تعيين كل الإعدادات إلى قيمها الافتراضية؟</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>Cookies file</source>
        <translation>ملف ملفات تعريف الارتباط</translation>
    </message>
    <message>
        <source>Cookies files (*.txt);;All files (*)</source>
        <translation>ملفات تعريف الارتباط (*.txt);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>JavaScript runtime: %1</source>
        <translation>بيئة تشغيل JavaScript: %1</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>مجلد الإخراج</translation>
    </message>
    <message>
        <source>Forget every video downloaded before? No video shows as downloaded before then, and playlists offer all their videos again.</source>
        <translation>هل تريد نسيان كل مقطع فيديو نُزّل من قبل؟ لن يظهر بعدها أي فيديو على أنه نُزّل من قبل، وستعرض قوائم التشغيل كل مقاطعها مجددًا.</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>الإعدادات المسبقة</translation>
    </message>
</context>
<context>
    <name>TSettingsPages</name>
    <message>
        <source>Keep</source>
        <translation>إبقاء</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Mark as chapter</source>
        <translation>تعليم كفصل</translation>
    </message>
    <message>
        <source>General</source>
        <comment>a page of the settings</comment>
        <translation>عام</translation>
    </message>
    <message>
        <source>Format Preferences</source>
        <translation>تفضيلات الصيغة</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>التنزيلات</translation>
    </message>
    <message>
        <source>Cookies</source>
        <translation>ملفات تعريف الارتباط</translation>
    </message>
    <message>
        <source>Files</source>
        <comment>a page of the settings</comment>
        <translation>الملفات</translation>
    </message>
    <message>
        <source>SponsorBlock</source>
        <translation>SponsorBlock</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>الحساب</translation>
    </message>
    <message>
        <source>Check program updates at start</source>
        <translation>التحقق من تحديثات البرنامج عند البدء</translation>
    </message>
    <message>
        <source>Check download engine updates at start</source>
        <translation>التحقق من تحديثات محرك التنزيل عند البدء</translation>
    </message>
    <message>
        <source>Stable</source>
        <comment>the channel of engine updates</comment>
        <translation>مستقر</translation>
    </message>
    <message>
        <source>Nightly</source>
        <comment>the channel of engine updates</comment>
        <translation>ليلي</translation>
    </message>
    <message>
        <source>Engine updates:</source>
        <translation>تحديثات المحرك:</translation>
    </message>
    <message>
        <source>Keep the list between starts</source>
        <translation>الاحتفاظ بالقائمة بين مرات التشغيل</translation>
    </message>
    <message>
        <source>Notify when downloads end</source>
        <translation>الإشعار عند انتهاء التنزيلات</translation>
    </message>
    <message>
        <source>Add links copied to the clipboard</source>
        <translation>إضافة الروابط عند نسخها إلى الحافظة</translation>
    </message>
    <message>
        <source>Associate Project File Types</source>
        <translation>ربط أنواع ملفات المشروع</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>a look of the program</comment>
        <translation>فاتح</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>a look of the program</comment>
        <translation>داكن</translation>
    </message>
    <message>
        <source>Skin:</source>
        <translation>المظهر:</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>افتراضي النظام</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>اللغة:</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>move the format up the list</comment>
        <translation>لأعلى</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>move the format down the list</comment>
        <translation>لأسفل</translation>
    </message>
    <message>
        <source>Show preview image</source>
        <translation>عرض صورة المعاينة</translation>
    </message>
    <message>
        <source>Prefered Subtitle Language:</source>
        <translation>لغة الترجمة المفضّلة:</translation>
    </message>
    <message>
        <source>Prefered format order:</source>
        <translation>ترتيب الصيغ المفضّل:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Choose output folder</source>
        <translation>اختيار مجلد الإخراج</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <comment>what to do with a file of the same name</comment>
        <translation>الكتابة فوق الملف</translation>
    </message>
    <message>
        <source>Add index to file name</source>
        <translation>إضافة رقم إلى اسم الملف</translation>
    </message>
    <message>
        <source>Skip download</source>
        <translation>تخطي التنزيل</translation>
    </message>
    <message>
        <source>Forget downloaded videos</source>
        <translation>نسيان مقاطع الفيديو المنزّلة</translation>
    </message>
    <message>
        <source>Remember downloaded videos</source>
        <translation>تذكّر مقاطع الفيديو المنزّلة</translation>
    </message>
    <message>
        <source>Parallel Download Count:</source>
        <translation>عدد التنزيلات المتوازية:</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>مجلد الإخراج:</translation>
    </message>
    <message>
        <source>Overwrite option:</source>
        <translation>خيار الكتابة فوق الملفات:</translation>
    </message>
    <message>
        <source>Download Speed Limit:</source>
        <translation>حد سرعة التنزيل:</translation>
    </message>
    <message>
        <source>(KB per second, 0 = no limit)</source>
        <translation>(كيلوبايت في الثانية، 0 = بلا حد)</translation>
    </message>
    <message>
        <source>End a stalled download after:</source>
        <translation>إنهاء التنزيل المتعثّر بعد:</translation>
    </message>
    <message>
        <source>(minutes without progress, 0 = never)</source>
        <translation>(دقائق بلا تقدّم، 0 = أبدًا)</translation>
    </message>
    <message>
        <source>Proxy:</source>
        <translation>الوكيل:</translation>
    </message>
    <message>
        <source>Download engine:</source>
        <translation>محرك التنزيل:</translation>
    </message>
    <message>
        <source>Pause between requests (for sites that limit you)</source>
        <translation>التوقف مؤقتًا بين الطلبات (للمواقع التي تقيّدك)</translation>
    </message>
    <message>
        <source>Extra engine options:</source>
        <translation>خيارات المحرك الإضافية:</translation>
    </message>
    <message>
        <source>The engine&apos;s own config files are not read: put such options under Extra engine options.</source>
        <translation>لا تُقرأ ملفات الإعداد الخاصة بالمحرك: ضع مثل هذه الخيارات في خيارات المحرك الإضافية.</translation>
    </message>
    <message>
        <source>Install deno</source>
        <translation>تثبيت deno</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no browser&apos;s cookies</comment>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>default profile</source>
        <translation>الملف الشخصي الافتراضي</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>استعراض...</translation>
    </message>
    <message>
        <source>Choose cookies file</source>
        <translation>اختيار ملف ملفات تعريف الارتباط</translation>
    </message>
    <message>
        <source>Cookies from browser:</source>
        <translation>ملفات تعريف الارتباط من المتصفح:</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>الملف الشخصي:</translation>
    </message>
    <message>
        <source>Cookies file:</source>
        <translation>ملف ملفات تعريف الارتباط:</translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>الفصول</translation>
    </message>
    <message>
        <source>One file per chapter</source>
        <translation>ملف لكل فصل</translation>
    </message>
    <message>
        <source>Beside the whole file, each chapter in a file of its own, named &quot;&lt;title&gt; - &lt;number&gt; &lt;chapter&gt;&quot;, in the output folder.</source>
        <translation>إلى جانب الملف الكامل، يوضع كل فصل في ملف خاص به باسم &quot;&lt;العنوان&gt; - &lt;الرقم&gt; &lt;الفصل&gt;&quot; في مجلد الإخراج.</translation>
    </message>
    <message>
        <source>Embed chapters</source>
        <translation>تضمين الفصول</translation>
    </message>
    <message>
        <source>Tags and picture</source>
        <translation>الوسوم والصورة</translation>
    </message>
    <message>
        <source>Put the preview picture into the file</source>
        <translation>وضع صورة المعاينة داخل الملف</translation>
    </message>
    <message>
        <source>For the files that take a picture: MP4, M4A, MP3, FLAC, MKV and MKA.</source>
        <translation>للملفات التي تقبل صورة: MP4 وM4A وMP3 وFLAC وMKV وMKA.</translation>
    </message>
    <message>
        <source>Write title, artist, date and description into the file</source>
        <translation>كتابة العنوان والفنان والتاريخ والوصف داخل الملف</translation>
    </message>
    <message>
        <source>The segments come from the SponsorBlock service, which knows the videos of some sites only; for the others a row says that SponsorBlock was not applied.</source>
        <translation>تأتي الأجزاء من خدمة SponsorBlock التي لا تعرف سوى مقاطع فيديو بعض المواقع؛ أما في المواقع الأخرى فيذكر الصف أن SponsorBlock لم يُطبَّق.</translation>
    </message>
    <message>
        <source>youtube-dl cannot do this: choose yt-dlp on the Downloads page.</source>
        <translation>لا يستطيع youtube-dl فعل ذلك: اختر yt-dlp في صفحة التنزيلات.</translation>
    </message>
    <message>
        <source>User user name and password</source>
        <translation>استخدام اسم المستخدم وكلمة المرور</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>اسم المستخدم:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>كلمة المرور:</translation>
    </message>
    <message>
        <source>%1:</source>
        <comment>a SponsorBlock category</comment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Your own options for the engine, written as on a command line; quotes keep words together. Only options for speed, retries, pauses, formats, headers and what goes into the file are passed on, each by its whole name.</source>
        <translation>خياراتك الخاصة للمحرك، مكتوبة كما في سطر الأوامر؛ علامات الاقتباس تُبقي الكلمات معًا. لا تُمرَّر إلا خيارات السرعة وإعادة المحاولة والتوقف المؤقت والتنسيقات والترويسات ومحتوى الملف، كلٌّ باسمه الكامل.</translation>
    </message>
</context>
<context>
    <name>TSponsorBlock</name>
    <message>
        <source>Sponsor</source>
        <translation>الراعي</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>المقدمة</translation>
    </message>
    <message>
        <source>Outro and credits</source>
        <translation>الخاتمة وشارة النهاية</translation>
    </message>
    <message>
        <source>Self-promotion</source>
        <translation>الترويج الذاتي</translation>
    </message>
    <message>
        <source>Preview and recap</source>
        <translation>المعاينة والملخص</translation>
    </message>
    <message>
        <source>Filler</source>
        <translation>الحشو</translation>
    </message>
    <message>
        <source>Interaction reminder</source>
        <translation>تذكير بالتفاعل</translation>
    </message>
    <message>
        <source>Non-music part of a music video</source>
        <translation>جزء غير موسيقي في فيديو موسيقي</translation>
    </message>
</context>
<context>
    <name>TSubscribeForm</name>
    <message>
        <source>Subscription</source>
        <translation>الاشتراك</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>اشتراك</translation>
    </message>
    <message>
        <source>&amp;Channel or playlist:</source>
        <translation>&amp;القناة أو قائمة التشغيل:</translation>
    </message>
    <message>
        <source>Channel or playlist</source>
        <translation>القناة أو قائمة التشغيل</translation>
    </message>
    <message>
        <source>https://...</source>
        <translation>https://...</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>&amp;الإعداد المسبق:</translation>
    </message>
    <message>
        <source>No preset</source>
        <translation>بلا إعداد مسبق</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>الإعداد المسبق</translation>
    </message>
    <message>
        <source>&amp;Look every:</source>
        <translation>&amp;التحقق كل:</translation>
    </message>
    <message>
        <source>Look every</source>
        <translation>التحقق كل</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ساعات</translation>
    </message>
    <message>
        <source>days</source>
        <translation>أيام</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>الوحدة</translation>
    </message>
    <message>
        <source>First look:</source>
        <translation>التحقق الأول:</translation>
    </message>
    <message>
        <source>Start from now</source>
        <translation>البدء من الآن</translation>
    </message>
    <message>
        <source>Take the latest</source>
        <translation>أخذ أحدث</translation>
    </message>
    <message>
        <source> videos</source>
        <translation> من مقاطع الفيديو</translation>
    </message>
    <message>
        <source>Number of the latest videos</source>
        <translation>عدد أحدث مقاطع الفيديو</translation>
    </message>
    <message>
        <source>Download new videos at once</source>
        <translation>تنزيل مقاطع الفيديو الجديدة فورًا</translation>
    </message>
    <message>
        <source>Take recordings of livestreams</source>
        <translation>أخذ تسجيلات البث المباشر</translation>
    </message>
    <message>
        <source>Take Shorts</source>
        <translation>أخذ مقاطع Shorts</translation>
    </message>
</context>
<context>
    <name>TSubscriptionCheck</name>
    <message numerus="yes">
        <source>The listing took longer than %n minute(s) and was stopped.</source>
        <translation>
            <numerusform>استغرق جلب القائمة أكثر من %n دقيقة فأُوقف.</numerusform>
            <numerusform>استغرق جلب القائمة أكثر من %n دقيقة فأُوقف.</numerusform>
            <numerusform>استغرق جلب القائمة أكثر من %n دقيقتين فأُوقف.</numerusform>
            <numerusform>استغرق جلب القائمة أكثر من %n دقائق فأُوقف.</numerusform>
            <numerusform>استغرق جلب القائمة أكثر من %n دقيقةً فأُوقف.</numerusform>
            <numerusform>استغرق جلب القائمة أكثر من %n دقيقة فأُوقف.</numerusform>
        </translation>
    </message>
    <message>
        <source>The subscriptions cannot be read: %1</source>
        <translation>تعذّرت قراءة الاشتراكات: %1</translation>
    </message>
    <message>
        <source>The download engine could not be started: %1</source>
        <translation>تعذّر تشغيل محرك التنزيل: %1</translation>
    </message>
    <message>
        <source>The site takes no more requests for now (%1). No subscription is checked again until the program starts anew.</source>
        <translation>لا يقبل الموقع مزيدًا من الطلبات حاليًا (%1). لن يُتحقَّق من أي اشتراك مجددًا حتى يُعاد تشغيل البرنامج.</translation>
    </message>
    <message>
        <source>%1 The engine said: %2</source>
        <translation>%1 أفاد المحرك: %2</translation>
    </message>
    <message>
        <source>The listing failed: %1</source>
        <translation>فشل جلب القائمة: %1</translation>
    </message>
    <message>
        <source>This link lists playlists rather than videos: subscribe to one of them, such as the channel&apos;s videos.</source>
        <translation>يسرد هذا الرابط قوائم تشغيل لا مقاطع فيديو: اشترك في إحداها، مثل مقاطع فيديو القناة.</translation>
    </message>
    <message>
        <source>What the check found could not be kept: %1</source>
        <translation>تعذّر حفظ ما عثر عليه التحقق: %1</translation>
    </message>
    <message>
        <source>The check failed: %1</source>
        <translation>فشل التحقق: %1</translation>
    </message>
</context>
<context>
    <name>TSubscriptionRows</name>
    <message numerus="yes">
        <source>%n new video(s) from %1</source>
        <translation>
            <numerusform>%n مقطع فيديو جديد من %1</numerusform>
            <numerusform>%n مقطع فيديو جديد من %1</numerusform>
            <numerusform>%n مقطعا فيديو جديدان من %1</numerusform>
            <numerusform>%n مقاطع فيديو جديدة من %1</numerusform>
            <numerusform>%n مقطع فيديو جديدًا من %1</numerusform>
            <numerusform>%n مقطع فيديو جديد من %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TSubscriptions</name>
    <message>
        <source>The subscriptions cannot be read: %1</source>
        <translation>تعذّرت قراءة الاشتراكات: %1</translation>
    </message>
    <message numerus="yes">
        <source>The program keeps at most %n subscription(s).</source>
        <translation>
            <numerusform>لا يحتفظ البرنامج بأكثر من %n اشتراك.</numerusform>
            <numerusform>لا يحتفظ البرنامج بأكثر من %n اشتراك.</numerusform>
            <numerusform>لا يحتفظ البرنامج بأكثر من %n اشتراكين.</numerusform>
            <numerusform>لا يحتفظ البرنامج بأكثر من %n اشتراكات.</numerusform>
            <numerusform>لا يحتفظ البرنامج بأكثر من %n اشتراكًا.</numerusform>
            <numerusform>لا يحتفظ البرنامج بأكثر من %n اشتراك.</numerusform>
        </translation>
    </message>
    <message>
        <source>The subscription cannot be kept: %1</source>
        <translation>تعذّر حفظ الاشتراك: %1</translation>
    </message>
    <message>
        <source>The subscription cannot be removed: %1</source>
        <translation>تعذّرت إزالة الاشتراك: %1</translation>
    </message>
    <message>
        <source>The new videos of the subscriptions cannot be read: %1</source>
        <translation>تعذّرت قراءة مقاطع الفيديو الجديدة للاشتراكات: %1</translation>
    </message>
    <message>
        <source>The new videos taken cannot be noted: %1</source>
        <translation>تعذّر تسجيل مقاطع الفيديو الجديدة المأخوذة: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no link of a channel or playlist.</source>
        <translation>&quot;%1&quot; ليس رابط قناة أو قائمة تشغيل.</translation>
    </message>
    <message>
        <source>You are subscribed to &quot;%1&quot; already.</source>
        <translation>أنت مشترك في &quot;%1&quot; بالفعل.</translation>
    </message>
    <message>
        <source>The subscription is gone.</source>
        <translation>لم يعد الاشتراك موجودًا.</translation>
    </message>
</context>
<context>
    <name>TSubscriptionsFile</name>
    <message numerus="yes">
        <source>It holds more than %n subscription(s).</source>
        <translation>
            <numerusform>يحتوي على أكثر من %n اشتراك.</numerusform>
            <numerusform>يحتوي على أكثر من %n اشتراك.</numerusform>
            <numerusform>يحتوي على أكثر من %n اشتراكين.</numerusform>
            <numerusform>يحتوي على أكثر من %n اشتراكات.</numerusform>
            <numerusform>يحتوي على أكثر من %n اشتراكًا.</numerusform>
            <numerusform>يحتوي على أكثر من %n اشتراك.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entry(s) of the file were left out, the last because %1.</source>
        <translation>
            <numerusform>استُبعد %n إدخال من الملف، وكان آخرها لأن %1.</numerusform>
            <numerusform>استُبعد %n إدخال من الملف، وكان آخرها لأن %1.</numerusform>
            <numerusform>استُبعد %n إدخالان من الملف، وكان آخرها لأن %1.</numerusform>
            <numerusform>استُبعد %n إدخالات من الملف، وكان آخرها لأن %1.</numerusform>
            <numerusform>استُبعد %n إدخالًا من الملف، وكان آخرها لأن %1.</numerusform>
            <numerusform>استُبعد %n إدخال من الملف، وكان آخرها لأن %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>an entry is no object</source>
        <translation>الإدخال ليس كائنًا</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no web link</source>
        <translation>&quot;%1&quot; ليس رابط ويب</translation>
    </message>
    <message>
        <source>a value of &quot;%1&quot; is of the wrong kind</source>
        <translation>إحدى قيم &quot;%1&quot; من نوع خاطئ</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation>تعذّرت قراءة &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than %2 KB: it is no file of subscriptions.</source>
        <translation>حجم &quot;%1&quot; أكبر من %2 كيلوبايت: إنه ليس ملف اشتراكات.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be imported: %2</source>
        <translation>لا يمكن استيراد &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>It is no file of subscriptions.</source>
        <translation>ليس ملف اشتراكات.</translation>
    </message>
    <message>
        <source>It holds more, or deeper, than a file of subscriptions does.</source>
        <translation>يحتوي على قيم أكثر، أو قيم متداخلة بعمق أكبر، مما يحتويه ملف اشتراكات.</translation>
    </message>
    <message>
        <source>It names no version.</source>
        <translation>لا يذكر أي إصدار.</translation>
    </message>
    <message>
        <source>It was written by a newer version of the program.</source>
        <translation>كُتب بواسطة إصدار أحدث من البرنامج.</translation>
    </message>
</context>
<context>
    <name>TSubscriptionsForm</name>
    <message>
        <source>Subscriptions</source>
        <translation>الاشتراكات</translation>
    </message>
    <message>
        <source>Channel or playlist</source>
        <translation>القناة أو قائمة التشغيل</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>الإعداد المسبق</translation>
    </message>
    <message>
        <source>Looked at</source>
        <translation>فترة التحقق</translation>
    </message>
    <message>
        <source>Last check</source>
        <translation>آخر تحقق</translation>
    </message>
    <message>
        <source>Next check</source>
        <translation>التحقق التالي</translation>
    </message>
    <message>
        <source>New videos</source>
        <translation>مقاطع الفيديو الجديدة</translation>
    </message>
    <message>
        <source>State</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>التحقق الآن</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>تعديل...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>تصدير...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>استيراد...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>جارٍ التحقق…</translation>
    </message>
    <message>
        <source>No more checks in this run.</source>
        <translation>لا مزيد من عمليات التحقق في هذا التشغيل.</translation>
    </message>
    <message>
        <source>Waiting to be checked</source>
        <translation>في انتظار التحقق</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>لم يُتحقَّق منه بعد</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>سليم</translation>
    </message>
    <message>
        <source>No preset</source>
        <translation>بلا إعداد مسبق</translation>
    </message>
    <message numerus="yes">
        <source>every %n day(s)</source>
        <translation>
            <numerusform>كل %n يوم</numerusform>
            <numerusform>كل %n يوم</numerusform>
            <numerusform>كل %n يومين</numerusform>
            <numerusform>كل %n أيام</numerusform>
            <numerusform>كل %n يومًا</numerusform>
            <numerusform>كل %n يوم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>every %n hour(s)</source>
        <translation>
            <numerusform>كل %n ساعة</numerusform>
            <numerusform>كل %n ساعة</numerusform>
            <numerusform>كل %n ساعتين</numerusform>
            <numerusform>كل %n ساعات</numerusform>
            <numerusform>كل %n ساعةً</numerusform>
            <numerusform>كل %n ساعة</numerusform>
        </translation>
    </message>
    <message>
        <source>Never</source>
        <translation>أبدًا</translation>
    </message>
    <message>
        <source>Soon</source>
        <translation>قريبًا</translation>
    </message>
    <message>
        <source>The site limits requests: no more checks in this run.</source>
        <translation>يقيّد الموقع الطلبات: لا مزيد من عمليات التحقق في هذا التشغيل.</translation>
    </message>
    <message>
        <source>Remove the subscription to &quot;%1&quot;? Its videos in the list stay.</source>
        <translation>هل تريد إزالة الاشتراك في &quot;%1&quot;؟ تبقى مقاطع الفيديو الخاصة به في القائمة.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>Export subscriptions</source>
        <translation>تصدير الاشتراكات</translation>
    </message>
    <message>
        <source>The subscriptions could not be exported: %1</source>
        <translation>تعذّر تصدير الاشتراكات: %1</translation>
    </message>
    <message>
        <source>Import subscriptions</source>
        <translation>استيراد الاشتراكات</translation>
    </message>
    <message>
        <source>The file was not imported: %1</source>
        <translation>لم يُستورَد الملف: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n subscription(s) added.</source>
        <translation>
            <numerusform>تمت إضافة %n اشتراك.</numerusform>
            <numerusform>تمت إضافة %n اشتراك.</numerusform>
            <numerusform>تمت إضافة %n اشتراكين.</numerusform>
            <numerusform>تمت إضافة %n اشتراكات.</numerusform>
            <numerusform>تمت إضافة %n اشتراكًا.</numerusform>
            <numerusform>تمت إضافة %n اشتراك.</numerusform>
        </translation>
    </message>
    <message>
        <source>Those subscribed already were passed over.</source>
        <translation>تم تخطي الاشتراكات الموجودة بالفعل.</translation>
    </message>
</context>
<context>
    <name>TSubtitleSelectionForm</name>
    <message>
        <source>Subtitle Selection</source>
        <translation>اختيار الترجمة</translation>
    </message>
    <message>
        <source>Subtitle:</source>
        <translation>الترجمة:</translation>
    </message>
</context>
<context>
    <name>TTimeRange</name>
    <message>
        <source>The start &quot;%1&quot; is not a time: write it as h:mm:ss or m:ss.</source>
        <translation>البداية &quot;%1&quot; ليست وقتًا: اكتبها بالصيغة س:دد:ثث أو د:ثث.</translation>
    </message>
    <message>
        <source>The end &quot;%1&quot; is not a time: write it as h:mm:ss or m:ss.</source>
        <translation>النهاية &quot;%1&quot; ليست وقتًا: اكتبها بالصيغة س:دد:ثث أو د:ثث.</translation>
    </message>
    <message>
        <source>The end %1 must come after the start %2.</source>
        <translation>يجب أن تأتي النهاية %1 بعد البداية %2.</translation>
    </message>
    <message>
        <source>The start %1 lies beyond the end of the video, which is %2 long.</source>
        <translation>تقع البداية %1 بعد نهاية الفيديو، إذ إن مدته %2.</translation>
    </message>
    <message>
        <source>The end %1 lies beyond the end of the video, which is %2 long.</source>
        <translation>تقع النهاية %1 بعد نهاية الفيديو، إذ إن مدته %2.</translation>
    </message>
</context>
<context>
    <name>TUpdateChecksHost</name>
    <message>
        <source>Question</source>
        <translation>سؤال</translation>
    </message>
</context>
<context>
    <name>TUpdateForm</name>
    <message>
        <source>New Version</source>
        <translation>إصدار جديد</translation>
    </message>
    <message>
        <source>Change log:</source>
        <translation>سجل التغييرات:</translation>
    </message>
    <message>
        <source>Change log</source>
        <translation>سجل التغييرات</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>open the page of the new version</comment>
        <translation>تنزيل</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>There is a new version: %1</source>
        <translation>يتوفر إصدار جديد: %1</translation>
    </message>
</context>
<context>
    <name>TVideoListAccessible</name>
    <message>
        <source>Video list</source>
        <translation>قائمة مقاطع الفيديو</translation>
    </message>
</context>
<context>
    <name>TVideoListIntake</name>
    <message>
        <source>Adding %1 of %2</source>
        <translation>جارٍ إضافة %1 من %2</translation>
    </message>
</context>
<context>
    <name>TVideoPartForm</name>
    <message>
        <source>Part of the video</source>
        <translation>جزء من الفيديو</translation>
    </message>
    <message>
        <source>From</source>
        <comment>the start of the part</comment>
        <translation>من</translation>
    </message>
    <message>
        <source>end</source>
        <comment>placeholder of the end of the part: the end of the video</comment>
        <translation>النهاية</translation>
    </message>
    <message>
        <source>To</source>
        <comment>the end of the part</comment>
        <translation>إلى</translation>
    </message>
    <message>
        <source>h:mm:ss or m:ss</source>
        <comment>hours, minutes and seconds; the field reads digits and colons only</comment>
        <translation>س:دد:ثث أو د:ثث</translation>
    </message>
    <message>
        <source>Cut exactly</source>
        <translation>قص دقيق</translation>
    </message>
    <message>
        <source>Cut at exactly these times: the pictures around the cuts are encoded anew, which takes longer. Otherwise the part starts at the key frame before.</source>
        <translation>القص عند هذه الأوقات بالضبط: تُرمَّز الصور المحيطة بنقاط القص من جديد، وهذا يستغرق وقتًا أطول. وإلا فيبدأ الجزء من الإطار الرئيسي السابق.</translation>
    </message>
    <message>
        <source>Whole video</source>
        <translation>الفيديو كاملًا</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>From:</source>
        <comment>the start of the part</comment>
        <translation>من:</translation>
    </message>
    <message>
        <source>To:</source>
        <comment>the end of the part</comment>
        <translation>إلى:</translation>
    </message>
    <message>
        <source>The video is %1 long.</source>
        <translation>مدة الفيديو %1.</translation>
    </message>
    <message>
        <source>The video&apos;s length is not known.</source>
        <translation>مدة الفيديو غير معروفة.</translation>
    </message>
</context>
<context>
    <name>TVideoRow</name>
    <message>
        <source>Done</source>
        <translation>اكتمل</translation>
    </message>
    <message>
        <source>Download failed.</source>
        <translation>فشل التنزيل.</translation>
    </message>
    <message>
        <source>Stopped by user</source>
        <translation>أوقفه المستخدم</translation>
    </message>
    <message>
        <source>Copying temp file, please wait...</source>
        <translation>جارٍ نسخ الملف المؤقت، يُرجى الانتظار...</translation>
    </message>
    <message>
        <source>Download failed. The file could not be moved to the output folder.</source>
        <translation>فشل التنزيل. تعذّر نقل الملف إلى مجلد الإخراج.</translation>
    </message>
    <message>
        <source>SponsorBlock was not applied.</source>
        <translation>لم يُطبَّق SponsorBlock.</translation>
    </message>
    <message>
        <source>The SponsorBlock service could not be reached, so the video was downloaded without it.</source>
        <translation>تعذّر الوصول إلى خدمة SponsorBlock، لذا نُزّل الفيديو بدونها.</translation>
    </message>
    <message>
        <source>formats may be missing: see Settings → JavaScript runtime</source>
        <translation>قد تكون بعض الصيغ مفقودة: راجع الإعدادات ← بيئة تشغيل JavaScript</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>خامل</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>تم التخطي</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>انقطع</translation>
    </message>
    <message>
        <source>Select video or audio format to download</source>
        <translation>اختر صيغة الفيديو أو الصوت للتنزيل</translation>
    </message>
    <message>
        <source>Select subtitle language to download and mux</source>
        <translation>اختر لغة الترجمة لتنزيلها ودمجها</translation>
    </message>
    <message>
        <source>Select the format to encode downloaded video or audio</source>
        <translation>اختر الصيغة التي يُحوَّل إليها الفيديو أو الصوت المنزَّل</translation>
    </message>
    <message>
        <source>Download only a part of the video (F5)</source>
        <translation>تنزيل جزء فقط من الفيديو (F5)</translation>
    </message>
    <message>
        <source>youtube-dl cannot download a part of a video: choose yt-dlp under Settings → Downloads.</source>
        <translation>لا يستطيع youtube-dl تنزيل جزء من فيديو: اختر yt-dlp في الإعدادات ← التنزيلات.</translation>
    </message>
    <message>
        <source>Download this video</source>
        <translation>تنزيل هذا الفيديو</translation>
    </message>
    <message>
        <source>Stop downloading this video</source>
        <translation>إيقاف تنزيل هذا الفيديو</translation>
    </message>
    <message>
        <source>Remove this video from list</source>
        <translation>إزالة هذا الفيديو من القائمة</translation>
    </message>
    <message>
        <source>Downloaded before</source>
        <translation>نُزّل من قبل</translation>
    </message>
    <message>
        <source>A single quote is not closed.</source>
        <translation>هناك علامة اقتباس مفردة غير مغلقة.</translation>
    </message>
    <message>
        <source>A double quote is not closed.</source>
        <translation>هناك علامة اقتباس مزدوجة غير مغلقة.</translation>
    </message>
    <message>
        <source>The line ends in a backslash.</source>
        <translation>ينتهي السطر بشرطة مائلة عكسية.</translation>
    </message>
    <message>
        <source>The engine option %1 cannot be used here: %2.</source>
        <translation>لا يمكن استخدام خيار المحرك %1 هنا: %2.</translation>
    </message>
    <message>
        <source>the program sets it itself</source>
        <translation>يضبطه البرنامج بنفسه</translation>
    </message>
    <message>
        <source>choose the cookies file under Settings → Cookies</source>
        <translation>اختر ملف ملفات تعريف الارتباط في الإعدادات ← ملفات تعريف الارتباط</translation>
    </message>
    <message>
        <source>the program reads what the engine prints</source>
        <translation>يقرأ البرنامج ما يطبعه المحرك</translation>
    </message>
    <message>
        <source>the engine would not download with it</source>
        <translation>لن ينزّل المحرك شيئًا مع هذا الخيار</translation>
    </message>
    <message>
        <source>it changes or removes the file the program waits for</source>
        <translation>يغيّر الملف الذي ينتظره البرنامج أو يزيله</translation>
    </message>
    <message>
        <source>it runs other programs or loads code</source>
        <translation>يشغّل برامج أخرى أو يحمّل شيفرة برمجية</translation>
    </message>
    <message>
        <source>the engine would take the words after it for links</source>
        <translation>سيعدّ المحرك الكلمات التي تليه روابط</translation>
    </message>
    <message>
        <source>The video&apos;s preview picture could not be fetched, so the file has none.</source>
        <translation>تعذّر جلب صورة معاينة الفيديو، لذا لا يحتوي الملف على صورة.</translation>
    </message>
    <message>
        <source>The file has no chapters, so it was not cut.</source>
        <translation>لا يحتوي الملف على فصول، لذا لم يُقسَّم.</translation>
    </message>
    <message>
        <source>No chapter lies within the part of the video, so it was not cut.</source>
        <translation>لا يقع أي فصل ضمن جزء الفيديو، لذا لم يُقسَّم.</translation>
    </message>
    <message>
        <source>Putting the preview picture into the file</source>
        <translation>جارٍ وضع صورة المعاينة داخل الملف</translation>
    </message>
    <message>
        <source>Reading the chapters</source>
        <translation>جارٍ قراءة الفصول</translation>
    </message>
    <message>
        <source>Putting the part&apos;s chapters into the file</source>
        <translation>جارٍ وضع فصول الجزء داخل الملف</translation>
    </message>
    <message>
        <source>Cutting out chapter %1 of %2</source>
        <translation>جارٍ اقتطاع الفصل %1 من %2</translation>
    </message>
    <message>
        <source>Downloading audio [%1/%2]</source>
        <translation>جارٍ تنزيل الصوت [%1/%2]</translation>
    </message>
    <message>
        <source>Downloading video [%1/%2]</source>
        <translation>جارٍ تنزيل الفيديو [%1/%2]</translation>
    </message>
    <message>
        <source>Downloading [%1/%2]</source>
        <translation>جارٍ التنزيل [%1/%2]</translation>
    </message>
    <message>
        <source>Muxing [%1/%2]</source>
        <translation>جارٍ الدمج [%1/%2]</translation>
    </message>
    <message>
        <source>Converting [%1/%2]</source>
        <translation>جارٍ التحويل [%1/%2]</translation>
    </message>
    <message>
        <source>Part of the video: %1</source>
        <translation>جزء من الفيديو: %1</translation>
    </message>
    <message>
        <source>Part of the video: %1, cut exactly</source>
        <translation>جزء من الفيديو: %1، بقص دقيق</translation>
    </message>
    <message>
        <source>SponsorBlock cuts out: %1</source>
        <translation>يزيل SponsorBlock: %1</translation>
    </message>
    <message>
        <source>One file per chapter</source>
        <translation>ملف لكل فصل</translation>
    </message>
    <message>
        <source>youtube-dl cannot add these: %1.</source>
        <translation>لا يستطيع youtube-dl إضافة ما يلي: %1.</translation>
    </message>
    <message>
        <source>A %1 file takes no picture.</source>
        <translation>لا يقبل ملف %1 صورة.</translation>
    </message>
    <message>
        <source>Extra engine options of the preset &quot;%1&quot;: %2</source>
        <translation>خيارات المحرك الإضافية للإعداد المسبق &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Extra engine options (Settings → Downloads): %1</source>
        <translation>خيارات المحرك الإضافية (الإعدادات ← التنزيلات): %1</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>اكتمل.</translation>
    </message>
    <message numerus="yes">
        <source>No progress for %n minute(s).</source>
        <translation>
            <numerusform>لم يحدث تقدّم لمدة %n دقيقة.</numerusform>
            <numerusform>لم يحدث تقدّم لمدة %n دقيقة.</numerusform>
            <numerusform>لم يحدث تقدّم لمدة %n دقيقتين.</numerusform>
            <numerusform>لم يحدث تقدّم لمدة %n دقائق.</numerusform>
            <numerusform>لم يحدث تقدّم لمدة %n دقيقةً.</numerusform>
            <numerusform>لم يحدث تقدّم لمدة %n دقيقة.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No progress for %n second(s).</source>
        <translation>
            <numerusform>لم يحدث تقدّم لمدة %n ثانية.</numerusform>
            <numerusform>لم يحدث تقدّم لمدة %n ثانية.</numerusform>
            <numerusform>لم يحدث تقدّم لمدة %n ثانيتين.</numerusform>
            <numerusform>لم يحدث تقدّم لمدة %n ثوانٍ.</numerusform>
            <numerusform>لم يحدث تقدّم لمدة %n ثانيةً.</numerusform>
            <numerusform>لم يحدث تقدّم لمدة %n ثانية.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done: %n chapter file(s) in %1.</source>
        <translation>
            <numerusform>اكتمل: %n ملف فصل في %1.</numerusform>
            <numerusform>اكتمل: %n ملف فصل في %1.</numerusform>
            <numerusform>اكتمل: %n ملفّا فصلين في %1.</numerusform>
            <numerusform>اكتمل: %n ملفات فصول في %1.</numerusform>
            <numerusform>اكتمل: %n ملف فصل في %1.</numerusform>
            <numerusform>اكتمل: %n ملف فصل في %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapter file(s) could not be moved to the output folder and were kept in %1.</source>
        <translation>
            <numerusform>تعذّر نقل %n ملف فصل إلى مجلد الإخراج، فاحتُفظ بها في %1.</numerusform>
            <numerusform>تعذّر نقل %n ملف فصل إلى مجلد الإخراج، فاحتُفظ به في %1.</numerusform>
            <numerusform>تعذّر نقل %n ملفَّي فصلين إلى مجلد الإخراج، فاحتُفظ بهما في %1.</numerusform>
            <numerusform>تعذّر نقل %n ملفات فصول إلى مجلد الإخراج، فاحتُفظ بها في %1.</numerusform>
            <numerusform>تعذّر نقل %n ملف فصل إلى مجلد الإخراج، فاحتُفظ بها في %1.</numerusform>
            <numerusform>تعذّر نقل %n ملف فصل إلى مجلد الإخراج، فاحتُفظ بها في %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>It was kept as &quot;%1&quot;.</source>
        <translation>احتُفظ به باسم &quot;%1&quot;.</translation>
    </message>
    <message numerus="yes">
        <source>Its %n chapter file(s) were kept in %1.</source>
        <translation>
            <numerusform>احتُفظ بـ %n ملف فصل منه في %1.</numerusform>
            <numerusform>احتُفظ بـ %n ملف فصل منه في %1.</numerusform>
            <numerusform>احتُفظ بـ %n ملفَّي فصلين منه في %1.</numerusform>
            <numerusform>احتُفظ بـ %n ملفات فصول منه في %1.</numerusform>
            <numerusform>احتُفظ بـ %n ملف فصل منه في %1.</numerusform>
            <numerusform>احتُفظ بـ %n ملف فصل منه في %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot read the cookies file &quot;%1&quot;. %2</source>
        <translation>تعذّرت قراءة ملف ملفات تعريف الارتباط &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>It is larger than 64 MB.</source>
        <translation>حجمه أكبر من 64 ميغابايت.</translation>
    </message>
    <message>
        <source>Cannot create the engine&apos;s file &quot;%1&quot;. %2</source>
        <translation>تعذّر إنشاء ملف المحرك &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot write the engine&apos;s file &quot;%1&quot;. %2</source>
        <translation>تعذّرت الكتابة في ملف المحرك &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>The site wants you signed in: choose your browser under Settings → Cookies (and sign in there).</source>
        <translation>يطلب الموقع تسجيل دخولك: اختر متصفحك في الإعدادات ← ملفات تعريف الارتباط (وسجّل الدخول فيه).</translation>
    </message>
    <message>
        <source>This format is not offered for this video: choose another one.</source>
        <translation>هذه الصيغة غير متاحة لهذا الفيديو: اختر صيغة أخرى.</translation>
    </message>
    <message>
        <source>A JavaScript runtime may be missing: see Settings.</source>
        <translation>قد تكون بيئة تشغيل JavaScript مفقودة: راجع الإعدادات.</translation>
    </message>
    <message>
        <source>This video is private.</source>
        <translation>هذا الفيديو خاص.</translation>
    </message>
    <message>
        <source>This video is unavailable or has been removed.</source>
        <translation>هذا الفيديو غير متاح أو تمت إزالته.</translation>
    </message>
    <message>
        <source>This video is not available in your country: a proxy in Settings may help.</source>
        <translation>هذا الفيديو غير متاح في بلدك: قد يفيد ضبط وكيل في الإعدادات.</translation>
    </message>
    <message>
        <source>The download engine does not know this link.</source>
        <translation>لا يتعرّف محرك التنزيل على هذا الرابط.</translation>
    </message>
    <message>
        <source>The site is limiting you: wait a while, turn on the pause under Settings, or use cookies.</source>
        <translation>يقيّدك الموقع: انتظر قليلًا، أو فعّل التوقف المؤقت بين الطلبات في الإعدادات، أو استخدم ملفات تعريف الارتباط.</translation>
    </message>
    <message>
        <source>The download engine may be out of date: Help → Update download engine.</source>
        <translation>قد يكون محرك التنزيل قديمًا: مساعدة ← تحديث محرك التنزيل.</translation>
    </message>
    <message>
        <source>Whole video</source>
        <translation>الفيديو كاملًا</translation>
    </message>
    <message>
        <source>it takes no value</source>
        <translation>لا يأخذ قيمة</translation>
    </message>
    <message>
        <source>its value must be a number, such as 5M, 3 or 1.5</source>
        <translation>يجب أن تكون قيمته رقمًا، مثل 5M أو 3 أو 1.5</translation>
    </message>
    <message>
        <source>its value must be one line of text</source>
        <translation>يجب أن تكون قيمته سطرًا واحدًا من النص</translation>
    </message>
    <message>
        <source>its value must name an extractor whose arguments the program passes on</source>
        <translation>يجب أن تسمّي قيمته مستخرِجًا يمرّر البرنامج وسائطه</translation>
    </message>
    <message>
        <source>its value is not one the engine takes for it</source>
        <translation>قيمته ليست مما يقبله المحرك له</translation>
    </message>
    <message>
        <source>it is not among the options passed on to the engine</source>
        <translation>ليس من الخيارات التي تُمرَّر إلى المحرك</translation>
    </message>
    <message>
        <source>write the option&apos;s whole name</source>
        <translation>اكتب الاسم الكامل للخيار</translation>
    </message>
    <message>
        <source>the engine would take it for a link</source>
        <translation>سيعدّه المحرك رابطًا</translation>
    </message>
    <message>
        <source>the engine in use does not know it</source>
        <translation>المحرك المستخدم لا يعرفه</translation>
    </message>
    <message>
        <source>it needs a value</source>
        <translation>يحتاج إلى قيمة</translation>
    </message>
    <message>
        <source>The site wants you to confirm you are not a bot: use cookies from a browser in which you are signed in (Settings → Cookies), or wait and try again.</source>
        <translation>يريد الموقع أن تؤكد أنك لست روبوتًا: استخدم ملفات تعريف الارتباط من متصفح سجّلت الدخول فيه (الإعدادات ← ملفات تعريف الارتباط)، أو انتظر وحاول مجددًا.</translation>
    </message>
    <message>
        <source>The site no longer takes the cookies it was given: sign in again in your browser and choose it under Settings → Cookies.</source>
        <translation>لم يعد الموقع يقبل ملفات تعريف الارتباط التي أُعطيت له: سجّل الدخول مجددًا في متصفحك واختره في الإعدادات ← ملفات تعريف الارتباط.</translation>
    </message>
    <message>
        <source>The site offered only images for this video: update the download engine, or use cookies from a browser (Settings → Cookies).</source>
        <translation>لم يقدّم الموقع سوى صور لهذا الفيديو: حدّث محرك التنزيل، أو استخدم ملفات تعريف الارتباط من متصفح (الإعدادات ← ملفات تعريف الارتباط).</translation>
    </message>
</context>
<context>
    <name>TVideoRowLayout</name>
    <message>
        <source>Preview</source>
        <comment>a video row&apos;s picture</comment>
        <translation>المعاينة</translation>
    </message>
    <message>
        <source>Title</source>
        <comment>a video row&apos;s title</comment>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Format</source>
        <comment>a video row&apos;s chooser of the format</comment>
        <translation>الصيغة</translation>
    </message>
    <message>
        <source>Part</source>
        <comment>a video row&apos;s chooser of the part of the video</comment>
        <translation>الجزء</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <comment>a video row&apos;s chooser of the subtitle</comment>
        <translation>الترجمة</translation>
    </message>
    <message>
        <source>Conversion</source>
        <comment>a video row&apos;s chooser of the conversion</comment>
        <translation>التحويل</translation>
    </message>
    <message>
        <source>State</source>
        <comment>a video row&apos;s state picture</comment>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>State text</source>
        <comment>a video row&apos;s state text</comment>
        <translation>نص الحالة</translation>
    </message>
    <message>
        <source>Progress</source>
        <comment>a video row&apos;s progress bar</comment>
        <translation>التقدّم</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>a video row&apos;s button</comment>
        <translation>تنزيل</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>a video row&apos;s button</comment>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>a video row&apos;s button</comment>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Preset</source>
        <comment>a video row&apos;s chooser of the preset</comment>
        <translation>الإعداد المسبق</translation>
    </message>
</context>
<context>
    <name>TVideoRowMenu</name>
    <message>
        <source>Part of the video...</source>
        <translation>جزء من الفيديو...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>فتح المجلد</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>نسخ الرابط</translation>
    </message>
    <message>
        <source>Preset...</source>
        <translation>الإعداد المسبق...</translation>
    </message>
    <message>
        <source>Show the command</source>
        <translation>عرض الأمر</translation>
    </message>
    <message>
        <source>Update the engine</source>
        <translation>تحديث المحرك</translation>
    </message>
    <message>
        <source>Use cookies from a browser…</source>
        <translation>استخدام ملفات تعريف الارتباط من متصفح…</translation>
    </message>
</context>
<context>
    <name>TVideoUIItem</name>
    <message>
        <source>Are you sure you want to stop this download?</source>
        <translation>هل أنت متأكد من أنك تريد إيقاف هذا التنزيل؟</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this?</source>
        <translation>هل أنت متأكد من أنك تريد حذف هذا؟</translation>
    </message>
    <message>
        <source>The command cannot be made: %1</source>
        <translation>تعذّر إنشاء الأمر: %1</translation>
    </message>
    <message>
        <source>The command of &quot;%1&quot;</source>
        <translation>أمر &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Download in a way named in Settings → Presets (F6)</source>
        <translation>التنزيل بطريقة مسمّاة في الإعدادات ← الإعدادات المسبقة (F6)</translation>
    </message>
    <message>
        <source>No preset</source>
        <translation>بلا إعداد مسبق</translation>
    </message>
    <message>
        <source>%1 (changed)</source>
        <translation>%1 (معدَّل)</translation>
    </message>
</context>
</TS>
